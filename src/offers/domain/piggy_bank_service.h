// Creates the player's piggy bank and brings it up to date after a payment or a level-up.
#pragma once

#include "offers/domain/state/player_piggy_bank.h"

namespace Com::Orvan::Vode::PiggyBank {

class PiggyBankService {
 public:
  // The first of the series, locked. None when the table has no bank.
  Shared<PlayerPiggyBank> CreatePiggyBank() const;
  // Does nothing for a refusal. Each cost's share is rounded down by itself.
  void UpdatePiggy(int resultCode, const std::vector<Resource>& costs);
};

}  // namespace Com::Orvan::Vode::PiggyBank
