// The rules that belong to no one feature: a new account, levels, feature locks, the profile and the backends.
#pragma once

#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode {

namespace FeatureType {
inline constexpr int DAILY_CHECK_IN = 300;
inline constexpr int ADS_FLASH = 400;
inline constexpr int ADS_DINING_TABLE = 500;
inline constexpr int ADS_IN_SHOP = 600;
inline constexpr int ADS_RESOURCE_LACK = 700;
inline constexpr int EVENT_SHOW = 800;
inline constexpr int EVENT_PLAY = 801;
inline constexpr int PACK_STARTER = 900;
inline constexpr int MERCHANT_SHIP = 1000;
inline constexpr int MERCHANT_BUTLER = 1100;
inline constexpr int MINI_GAME = 1200;
inline constexpr int ORDER_BOARD = 1300;
}  // namespace FeatureType

}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::Csv {

// The key columns of these three ship empty: BackendConfig fills them from the install's settings.
struct ApiGiftCodeConfig {
  struct Entry {
    std::string apiHost;
    int apiPort = 0;
    int apiVersion = 0;
    int gameId = 0;
    std::string apiSecretKey;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

struct ApiRankingConfig {
  struct Entry {
    std::string apiHost;
    int apiPort = 0;
    int apiVersion = 0;
    std::string apiPublicKey;
    std::string apiPrivateKey;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

struct ApiUtilsConfig {
  struct Entry {
    std::string apiHost;
    int apiPort = 0;
    int apiVersion = 0;
    std::string apiSecretKey;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  std::vector<Entry> Configs;  // All are asked at once.
};

// The caps before any building or bonus.
struct DefaultAccountConfig {
  struct Entry {
    int defaultMaxEnergy = 0;
    int defaultMaxStorage = 0;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

// What a new account starts with, one resource a row.
struct DefaultResourceConfig {
  struct Entry {
    Resource resource;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  std::vector<Resource> rewards;
};

// A feature without a row is unlocked.
struct FeatureConfig {
  struct Entry {
    int featureType = 0;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);
  const Entry* GetRequirement(int featureType) const { return data.Find(featureType); }

  OrderedMap<int, Entry> data;
};

struct PlayerLevelData {
  struct Entry {
    int level = 0;
    int64_t expRequired = 0;  // To rise from the level below.
    std::vector<Resource> rewards;

    void Describe(Columns& column);
    void Validate(const Place& place) const;
  };

  void Convert(Sheet& sheet);
  // The first level that needs more than `exp`, short of the last. Throws when a level on the way has no row.
  int GetPlayerLevel(int64_t exp) const;

  OrderedMap<int, Entry> data;
  int levelCap = 0;
};

struct MoneyRegenData {
  struct Entry {
    int moneyType = 0;
    int moneyRegenInterval = 0;  // Seconds a unit.

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct ProfileData {
  struct Entry {
    int id = 0;              // An avatar below 2000, else a frame.
    int mapRequirement = 0;  // Only named in the locked toast.
    CharacterRequirement characterRequirement;
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

struct ReviewConfig {
  struct Entry {
    int intervalOpenLater = 0;  // Seconds before the rating prompt opens again.
    LevelRequirement levelRequirement;
    QuestRequirement questRequirement;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  Entry Config;
};

// The first row is the community reward.
struct SocialRewardData {
  struct Entry {
    int id = 0;
    std::vector<Resource> rewards;

    void Describe(Columns& column);
  };

  void Convert(Sheet& sheet);

  OrderedMap<int, Entry> data;
};

}  // namespace Com::Orvan::Vode::Csv
