// The record of a claimed gift code, saved in the same batch as the reward that it gave.
#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::GiftCode {

struct GiftCodeClaimLog {
  static constexpr auto PLAYER_ID_FIELD = "player_id";
  static constexpr auto CODE_FIELD = "code";

  void Describe(Fields& field);

  std::string Id;
  std::string PlayerId;
  std::string Code;
  std::vector<Resource> Rewards;
  DateTime ClaimTime = ZeroDateTime;
};

}  // namespace Com::Orvan::Vode::GiftCode
