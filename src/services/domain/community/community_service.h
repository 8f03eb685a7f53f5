// The one-time reward for visiting the community page.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::Community {

struct CommunityJoinInbound : IVodeInbound {};
struct CommunityJoinOutbound : Outbound<CommunityJoinOutbound> {
  std::vector<Resource> Rewards;
};

class CommunityService {
 public:
  static std::vector<Resource> GetRewards();
  CommunityJoinOutbound CommunityJoin(const CommunityJoinInbound& request);
};

}  // namespace Com::Orvan::Vode::Community
