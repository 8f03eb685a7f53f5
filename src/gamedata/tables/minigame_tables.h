// The two mini-games, their tickets, and the album's puzzles.
#pragma once

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct MiniGameConfig {
  struct Entry {
    int maxAdsStack = 0;         // Adverts for tickets, a day.
    int intervalBetweenAds = 0;  // No rule reads it.
    Resource freeDaily;          // What the player is topped up to each day.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry config;
};

struct MiniGameData {
  struct Entry {
    int gameType = 0;       // 1000 merge, 2000 flip cards.
    int adsBonusStack = 0;  // How often an advert may extend one game.
    Resource cost;
    LevelRequirement levelRequirement;  // No rule reads these two.
    QuestRequirement requestRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct MiniGameAdsReward {
  struct Entry {
    std::vector<Resource> adsRewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry config;
};

struct MiniGame2048Config {
  struct Entry {
    int winPoint = 0;  // The block value that wins.
    int maxMoveNumber = 0;
    int moveBonus = 0;  // The moves that an advert adds.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry config;
};

struct MiniGame2048RewardData {
  struct Entry {
    int point = 0;
    Resource reward;  // For each block of that value left on the board.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct MiniGameFlipCardConfig {
  struct Entry {
    int pairNumber = 0;
    int flipNumber = 0;
    int flipBonusNumber = 0;  // The flips that an advert adds.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry data;
};

struct MiniGameFlipCardRewardData {
  struct Entry {
    int numberOpenPairBonus = 0;  // The matched pairs that earn the bonus.
    Resource rewardBonus;
    int expEachPair = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  // The last key, in row order, that `numberPair` reaches; -1 for none.
  int GetMilestoneBonusPair(int numberPair) const;

  OrderedMap<int, Entry> data;
  Resource SinglePairReward;  // The largest expEachPair, as experience.
};

struct PuzzleConfig {
  struct Entry {
    int id = 0;
    int eventType = 0;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  const Entry* GetPuzzle(int eventType) const;

  OrderedMap<int, Entry> data;
};

// A repeated number of pieces within a puzzle is an error.
struct PuzzleMilestoneRewardData {
  struct EntryRewardByPiece {
    int numberPiece = 0;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };
  struct Entry {
    int id = 0;
    OrderedMap<int, EntryRewardByPiece> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

}  // namespace Com::Orvan::Vode::Csv
