// The saved state of the daily boost-ups: one record for each kind, of which at most one is running.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::BoostUp {

namespace BoostUpType {
inline constexpr int NONE = -1;
inline constexpr int BOOST_UP_ENERGY = 1;
inline constexpr int BOOST_UP_GEM = 2;
inline constexpr int BOOST_UP_CHAMPION = 3;
}  // namespace BoostUpType

enum class BoostUpState { LOCKED = -1, CLOSED = 0, OPENED = 1 };

struct PlayerBoostUp {
  PlayerBoostUp();
  void Describe(Fields& field);

  // Its cooldown has passed. The champion kind also needs an open event, which BoostUpService asks for.
  bool IsCanOpen() const;
  bool IsFinished() const;
  void Open();
  void Close();
  void Lock() { State = BoostUpState::LOCKED; }
  bool TryUnlock() const { return State == BoostUpState::LOCKED; }

  int Type = 0;
  BoostUpState State = BoostUpState::LOCKED;
  // The last start, from which both the duration and the cooldown run.
  DateTime CreatedTime;
};

struct PlayerDailyBoostUp {
  PlayerDailyBoostUp();
  void Describe(Fields& field);

  // None has been started today.
  bool IsCanActive() const;
  void ActiveBoostUp();
  // One whose time is up still counts until a refresh closes it.
  Shared<PlayerBoostUp> GetActivatingBoostUp() const;

  OrderedMap<int, Shared<PlayerBoostUp>> PlayerBoostUps;
  DateTime ActivatedTime;
};

}  // namespace Com::Orvan::Vode::BoostUp
