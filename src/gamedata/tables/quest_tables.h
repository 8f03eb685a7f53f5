// The story: quests, their unlocking and rewards, the family and its conversations.
#pragma once

#include <limits>
#include <optional>

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode {

namespace QuestType {
inline constexpr int MAP_OPEN = 1;
inline constexpr int RESOURCE_EARN = 2;
inline constexpr int RESOURCE_OWN = 3;
inline constexpr int RESOURCE_SPEND = 4;
inline constexpr int OBSTACLE_EXPLOIT = 5;
inline constexpr int BUILDING_CONSTRUCT = 6;
inline constexpr int PLAYER_LEVEL_REACH = 7;
inline constexpr int DYNAMITE_USE = 8;
inline constexpr int PLANT_START = 9;
inline constexpr int PLANT_CLAIM = 10;
inline constexpr int FOOD_COOK = 11;
inline constexpr int CRAFT_START = 12;
inline constexpr int DECORATION_COLLECT = 13;
inline constexpr int CHARACTER_UNLOCK = 14;
inline constexpr int MERCHANT_ORDER_COMPLETE = 15;
inline constexpr int BUILDING_START_UPGRADE = 16;
inline constexpr int MINI_GAME_WIN = 17;
inline constexpr int MERCHANT_COMPLETE = 18;
inline constexpr int ITEM_EXCHANGE = 19;
inline constexpr int ORDER_BOARD_COMPLETE = 20;
}  // namespace QuestType

namespace QuestDisplayType {
inline constexpr int LEFT_SIDE = 0;
inline constexpr int EVENT_TASK = 1;
inline constexpr int EVENT_MILESTONE = 2;
inline constexpr int DAILY_TASK_SLOT = 3;
inline constexpr int DAILY_TASK_MILESTONE = 4;
}  // namespace QuestDisplayType

namespace CharacterEmotion {
inline constexpr int Happy = 1;
inline constexpr int Sad = 2;
inline constexpr int Think = 3;
inline constexpr int Talk = 4;
inline constexpr int Upset = 5;
inline constexpr int Excited = 6;
inline constexpr int Surprise = 7;
}  // namespace CharacterEmotion

}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::Csv {

struct QuestData {
  // The requirements by quest type:
  //   MAP_OPEN                          1 island
  //   RESOURCE_*                        1 resource type, 2 resource id
  //   OBSTACLE_EXPLOIT                  1 obstacle, 2 and 3 cell, 4 island (unset: any)
  //   BUILDING_*, DECORATION_COLLECT    1 building, 2 and 3 cell, 4 island (unset: home)
  //   DYNAMITE_USE                      2 and 3 cell
  //   PLANT_*, FOOD_COOK, CRAFT_START   1 item
  //   CHARACTER_UNLOCK                  1 character
  //   MERCHANT_*, MINI_GAME_WIN         1 merchant or game type (unset: any)
  //   ORDER_BOARD_COMPLETE              1 order level (unset: any)
  struct EntryTarget {
    static constexpr int Unset = std::numeric_limits<int>::min();

    int targetNumber = 0;
    int requirement1 = Unset;
    int requirement2 = Unset;
    int requirement3 = Unset;
    int requirement4 = Unset;

    void Describe(Columns& column);
    // `index` counts from 1. Nothing when that requirement is unset.
    std::optional<int> TryGetRequirement(int index) const;
  };
  struct Entry {
    int questId = 0;
    int questType = 0;
    int mapId = 0;
    bool conversationUnlock = false;  // It waits for its conversation to be seen before it runs.
    int displayType = 0;
    std::string generalQuestName;      // A key of the "common" texts; empty when the id names the quest.
    std::vector<EntryTarget> targets;  // Never empty.

    void Describe(Columns& column);
    void Validate(const Place& place) const;
    bool IsResourceQuest() const;
    // By the first target's number, then by id.
    bool operator<(const Entry& other) const;
  };

  void Convert(Sheet& sheet);
  // Grouped by what the first target asks for, each group sorted.
  OrderedMap<int, std::vector<const Entry*>> GetQuest(int mapId, int displayType) const;

  OrderedMap<int, Entry> data;
};

// A quest without a row is unlocked from the start.
struct QuestUnlockData {
  struct Entry {
    int questId = 0;
    int questIdUnlockRequirement = 0;  // Below 1 for none.
    LevelRequirement levelRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// The options of a quest, of which the player picks one on top of its fixed rewards.
struct QuestRewardBonusData {
  struct QuestRewardBonus {
    int rewardBonusId = 0;  // From 1.
    Resource reward;

    void Describe(Columns& column);
  };
  struct Entry {
    int questId = 0;
    OrderedMap<int, QuestRewardBonus> bonusData;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct QuestRewardData {
  struct Entry {
    int questId = 0;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  const std::vector<Resource>* GetRewards(int questId) const;
  // These three read QuestRewardBonusData.
  static std::optional<std::vector<Resource>> GetSelectedRewardById(int questId, int dataId);
  static std::optional<std::vector<Resource>> GetAllSelectionRewards(int questId);
  static int NumberOfBonusData(int questId);

  OrderedMap<int, Entry> data;
};

struct CharacterData {
  struct Entry {
    int characterId = 0;
    int strength = 0;  // It clears the obstacles of exactly this weight.
    QuestRequirement controlRequirement;
    QuestRequirement ownRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct ConversationData {
  struct EntryDialog {
    int characterId = 0;
    int emotion = 0;
    std::string localizeKey;  // A key of the "conversation" texts.

    void Describe(Columns& column);
  };
  struct Entry {
    int conversationId = 0;  // The quest's id.
    std::vector<EntryDialog> dialogs;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// Which atlas holds a character's portrait for an emotion.
struct EmotionVisualData {
  struct EmotionAtlas {
    int emotion = 0;
    std::string atlasName;

    void Describe(Columns& column);
  };
  struct Entry {
    int character = 0;
    std::vector<EmotionAtlas> listEmotion;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  std::string GetEmotionAtlas(int character, int emotion) const;

  OrderedMap<int, std::vector<EmotionAtlas>> data;
};

}  // namespace Com::Orvan::Vode::Csv
