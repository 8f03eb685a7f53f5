// The money component: the level, every balance, and the small records that other features keep with them.
#pragma once

#include "events/domain/state/player_event_join_state.h"
#include "gamedata/resource.h"
#include "kernel/base/base_player_component.h"
#include "minigames/domain/state/player_puzzle.h"
#include "orders/domain/state/player_merchant.h"
#include "services/domain/state/player_review.h"

namespace Com::Orvan::Vode {

namespace MoneyConstant {
inline constexpr int PLAYER_DEFAULT_LEVEL = 1;
}  // namespace MoneyConstant

struct PlayerMoney {
  void Describe(Fields& field);

  int Type = 0;
  int64_t Number = 0;
  // The start of the regeneration interval that is running.
  DateTime RegenTime = ZeroDateTime;
};

class PlayerMoneyInventory : public BasePlayerComponent {
 public:
  void Describe(Fields& field);

  int64_t GetMoney(int type) const { return Money.GetOrDefault(type).Number; }
  // A negative number is ignored.
  void SetMoney(int type, int64_t number);
  // These two check nothing and announce nothing; features go through RewardService and CostService.
  void AddResource(int type, int64_t number);
  void RemoveResource(int type, int64_t number);
  DateTime GetOrCreateRegenTime(int type);
  void SetRegenTime(int type, DateTime time) { GetOrCreate(type, time).RegenTime = time; }

  Merchant::PlayerMerchant& GetMerchant(int type) {
    return type == Merchant::MerchantType::MERCHANT_BUTLER ? MerchantButler : MerchantShip;
  }

  int Level = MoneyConstant::PLAYER_DEFAULT_LEVEL;
  OrderedMap<int, PlayerMoney> Money;
  OrderedMap<int, bool> OwnedCharacters;
  OrderedMap<int, bool> ControllableCharacters;
  OrderedMap<int, bool> Avatars;
  OrderedMap<int, bool> Frames;
  OrderedMap<std::string, std::string> RankingCachedKeys;
  // By ranking id.
  OrderedMap<std::string, int> RankingRewards;
  // By season key.
  OrderedMap<std::string, Event::PlayerEventJoinState> EventJoinStates;
  int RankingCompetitiveTier = 0;
  Merchant::PlayerMerchant MerchantShip{Merchant::MerchantType::MERCHANT_SHIP};
  Merchant::PlayerMerchant MerchantButler{Merchant::MerchantType::MERCHANT_BUTLER};
  Vode::Review::PlayerReview Review;
  OrderedMap<int, Shared<PlayerPuzzle>> Puzzles;

 private:
  PlayerMoney& GetOrCreate(int type, DateTime regenTime);
};

}  // namespace Com::Orvan::Vode
