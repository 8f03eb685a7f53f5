/*
 * Copies the running boost-up's start time and duration in Start, so that later ticks can work out
 * the time left without looking up the player's state or the table again.
 */
#include "production/view/boost_up/boost_up_views.h"

#include "kernel/base/time/time_manager.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "production/domain/boost_up/messages.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace Vode::BoostUp;

void BoostUpClock::Bind(Binder& bind) {
  bind(_kinds, "kinds");
  bind(_textTimer, "time");
}

const Csv::BoostUpData::Entry* BoostUpClock::Start() {
  const auto boostUp = Player::DailyReward().PlayerDailyBoostUp.GetActivatingBoostUp();
  const auto* row = boostUp ? VodeLoader::GetCsv<Csv::BoostUpData>().data.Find(boostUp->Type) : nullptr;
  // Covers both no running boost-up and a type without a row; the clock's earlier values and texts
  // stay as they were.
  if (!row) return nullptr;
  _startTime = boostUp->CreatedTime;
  _durationTime = row->durationInSecond;
  for (int index = 0; index < std::ssize(_kinds); ++index) {
    // Index 0 stands for BOOST_UP_ENERGY, index 1 for the next type value, so the pictures must be
    // bound in type order.
    _kinds[index]->SetActive(BoostUpType::BOOST_UP_ENERGY + index == row->boostUpType);
  }
  UpdateTextTime();
  return row;
}

bool BoostUpClock::UpdateTextTime() {
  const int64_t timeRemain = TimeManager::GetCountDownTime(_startTime, _durationTime);
  _textTimer->SetText(TimeManager::GetTimeForDisplay(timeRemain));
  return timeRemain > 0;
}

}  // namespace Game::Scripts::UI
