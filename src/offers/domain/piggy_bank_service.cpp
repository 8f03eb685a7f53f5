/*
 * Feeds a successful payment's costs into the stored bank, creating the bank on first use, and
 * saves afterwards, even when no cost counted.
 */
#include "offers/domain/piggy_bank_service.h"

#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::PiggyBank {

Shared<PlayerPiggyBank> PiggyBankService::CreatePiggyBank() const {
  const auto series = VodeLoader::GetCsv<Csv::IAPPiggyBank>().GetSortedPiggyBank();
  if (series.empty()) return nullptr;
  const auto bank = MakeShared<PlayerPiggyBank>();
  bank->SetPiggyBankData(series.front());
  return bank;
}

void PiggyBankService::UpdatePiggy(int resultCode, const std::vector<Resource>& costs) {
  if (resultCode != LogicCode::SUCCESS) return;
  if (!Player::Tracking().PiggyBank) Player::Tracking().PiggyBank = CreatePiggyBank();
  const Shared<PlayerPiggyBank> bank = Player::Tracking().PiggyBank;
  if (!bank) return;

  // Refreshing before the costs are added lets a bank that unlocks now take its share of this very
  // payment. An empty cost list still applies the level and the time.
  bank->Refresh();
  for (const Resource& cost : costs) bank->Accumulate(cost);
  Singleton::Of<SnapshotService>().Save();
}

}  // namespace Com::Orvan::Vode::PiggyBank
