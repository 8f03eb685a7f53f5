// The one way to give resources to the player. Only items can be refused, for lack of room, and then nothing changes.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"

namespace Com::Orvan::Vode {

class RewardService {
 public:
  // These return a LogicCode. Only a list is held to the dining table's slots.
  int ValidateReward(const Resource& reward, EarnSource source) const;
  int ValidateReward(const std::vector<Resource>& rewards, EarnSource source) const;
  // For rewards that come from outside the tables, as gift codes and mails do: INVALID_INPUT_DATA unless each is a
  // kind, id and number that the game can grant. Room is not looked at.
  static int ValidateOutsideReward(const std::vector<Resource>& rewards);
  int Add(Resource reward, EarnSource source, const SourceId& sourceId = {});
  int Add(std::vector<Resource> rewards, EarnSource source, const SourceId& sourceId = {});
  int Add(std::vector<Resource> rewards, EarnSource source, const SourceIds& sourceIds);

  // Each marks the player for saving, then publishes RewardSingleAddOutbound or RewardAddOutbound. A level-up that a
  // reward causes is announced before that.
  void AddWithoutValidate(Resource reward, EarnSource source, const SourceId& sourceId = {});
  void AddWithoutValidate(std::vector<Resource> rewards, EarnSource source, const SourceId& sourceId = {});
  void AddWithoutValidate(std::vector<Resource> rewards, EarnSource source, const SourceIds& sourceIds);
};

}  // namespace Com::Orvan::Vode
