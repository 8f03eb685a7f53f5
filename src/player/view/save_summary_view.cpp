/*
 * Shows level, energy and experience from one copy of the save, reading the level table for the
 * next goal.
 */
#include "player/view/save_summary_view.h"

#include "gamedata/tables/player_tables.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts {

void SaveSummaryView::Bind(Binder& bind) {
  bind(_textLevel, "level");
  bind(_slider, "exp");
  bind(_textExp, "exp/label");
  bind(_textEnergy, "energy");
}

void SaveSummaryView::UpdateUI(const Shared<PlayerMoneyInventory>& money) {
  // Leaves the labels as the template set them.
  if (!money) return;
  _textLevel->SetNumber(money->Level);
  _textEnergy->SetNumber(money->GetMoney(MoneyType::ENERGY));
  const int64_t exp = money->GetMoney(MoneyType::PLAYER_EXP);
  // No row for the next level means the highest is reached: the bar is full and reads MAX.
  // Otherwise 30 of 120 fills a quarter.
  const auto* next = VodeLoader::GetCsv<Csv::PlayerLevelData>().data.Find(money->Level + 1);
  _slider->SetFill(next ? static_cast<float>(exp) / std::max<int64_t>(next->expRequired, 1) : 1);
  _textExp->SetText(next ? TextUtils::GetTextLimitCap(exp, next->expRequired, 1) : "MAX");
}

}  // namespace Game::Scripts
