// Timed events, their rankings and daily tasks, and the daily check-in.
#pragma once

#include <functional>

#include "gamedata/tables/quest_tables.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct EventConfig {
  struct Entry {
    int eventType = 0;
    int rankingMinPoint = 0;  // What the ranking board asks before it takes the player.
    int moneyTypeForPoint = 0;
    int moneyTypeForTicket = 0;
    std::vector<int> mapList;

    void Describe(Columns& column);
    bool IsContainMap(int mapId) const { return Contains(mapList, mapId); }
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> configs;
};

// The ranking points that spent money earns.
struct EventPointConvertData {
  struct EntryConvertRate {
    int moneyTypeSource = 0;
    int moneyTypeDestination = 0;
    int convertRate = 0;  // Points for a unit spent.

    void Describe(Columns& column);
  };
  struct Entry {
    int eventType = 0;
    OrderedMap<int, EntryConvertRate> rates;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// The ranking rewards, by the time that was left to the event's end and then by rank.
struct EventRewardData {
  struct EntryRewardByRank {
    int minRank = 0;
    int maxRank = 0;  // Included.
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };
  struct EntryRewardByTime {
    int timeInSecondToEnd = 0;
    std::vector<EntryRewardByRank> rewards;

    void Describe(Columns& column);
    const EntryRewardByRank* GetReward(int rank) const;
  };
  struct Entry {
    int eventType = 0;
    std::vector<EntryRewardByTime> rewards;  // The longest band first.

    void Describe(Columns& column);
    // The last band that is longer than `deltaTime` seconds.
    const EntryRewardByTime* GetReward(int64_t deltaTime) const;
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct RankingConfig {
  struct Entry {
    int defaultCompetitiveTier = 0;  // Also the lowest.
    int maxCompetitiveTier = 0;
    int topPositionTierUp = 0;       // This final rank or a better one moves a tier up.
    int bottomPositionTierDown = 0;  // This final rank or a worse one moves a tier down.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

// The quests from which daily tasks are drawn.
struct DailyTaskQuestData {
  struct Entry {
    int tier = 0;
    OrderedMap<int, QuestData::Entry> questEntries;

    void Describe(Columns& column);
    std::vector<int> GetAvailableQuestIds(const std::function<bool(const QuestData::Entry&)>& isQuestCanGen) const;
  };

  void Convert(Sheet& sheet);
  const QuestData::Entry* GetQuestEntry(int tier, int questId) const;

  OrderedMap<int, Entry> data;
};

struct DailyTaskQuestReward {
  struct Entry {
    int tier = 0;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct DailyTaskQuestMilestoneReward {
  struct Entry {
    int milestone = 0;  // Daily-task points.
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

// No rule reads it.
struct DailyTaskQuestTierByPlayerLevel {
  struct Entry {
    int playerLevel = 0;
    int tier1 = 0;
    int tier2 = 0;
    int tier3 = 0;
    int tier4 = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct DailyCheckInData {
  static constexpr int NumberOfDays = 28;

  struct Entry {
    int day = 0;  // From 1.
    Resource reward;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct DailyCheckInMilestoneData {
  static constexpr int NumberOfMilestones = 4;

  struct Entry {
    int day = 0;  // A number of days claimed.
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
  int highestDay = 1;
};

}  // namespace Com::Orvan::Vode::Csv
