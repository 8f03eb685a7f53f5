// The request to start today's boost-up.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::BoostUp {

struct BoostUpActiveInbound : IVodeInbound {};
struct BoostUpActiveOutbound : Outbound<BoostUpActiveOutbound> {
  // Always 0: receivers look the running boost-up up.
  int BoostUpType = 0;
};

}  // namespace Com::Orvan::Vode::BoostUp
