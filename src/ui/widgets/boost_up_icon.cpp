/*
 * Shows the original cost with a scratch sized to its text, and a badge while a boost changes the
 * cost.
 */
#include "ui/widgets/boost_up_icon.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "ui/view.h"

namespace Game::Scripts {

constexpr float ScratchPerDigit = 25;

void BoostUpIcon::Bind(Binder& bind) {
  bind(_boostUpIcon, "badge");
  bind(_textOrigin, "origin");
  bind(_transformScratch, "scratch");
}

void BoostUpIcon::SetupUI(int64_t originCostNumber, int64_t boostUpCostNumber) {
  // Needs both a changed cost and an active boost.
  _boostUpIcon->SetActive(originCostNumber != boostUpCostNumber &&
                          Player::DailyReward().PlayerDailyBoostUp.GetActivatingBoostUp());
  _textOrigin->SetNumber(originCostNumber);
  // Read after SetNumber, as the width follows the new text: four characters give 100.
  _transformScratch->SetWidth(ScratchPerDigit * _textOrigin->Text().size());
}

}  // namespace Game::Scripts
