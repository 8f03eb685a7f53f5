// Starts one boost-up a day, chosen at random among the kinds that the player qualifies for.
#pragma once

#include "production/domain/boost_up/messages.h"

namespace Com::Orvan::Vode::BoostUp {

class BoostUpService {
 public:
  BoostUpActiveOutbound ActiveBoostUp(const BoostUpActiveInbound& request);

 private:
  int Refresh();
};

}  // namespace Com::Orvan::Vode::BoostUp
