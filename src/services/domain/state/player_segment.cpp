/*
 * Stores the player's segment record and keeps its advert value current. UpdateeCPM also copies
 * the country from Player::Auth(), so the record carries the country known at the last update.
 */
#include "services/domain/state/player_segment.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"

namespace Com::Orvan::Vode::Segment {

namespace {

constexpr std::chrono::days ValueLifetime{7};
// Beyond the lifetime, so that a new player's first value is always kept.
constexpr std::chrono::days AgeOfNewValue{30};

}  // namespace

PlayerSegment::PlayerSegment() : LastForceeCPMTime(TimeManager::Time() - AgeOfNewValue) {}

void PlayerSegment::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field.Required(Group, "group", "0");
  field(AdeCPM, "ad_ecpm", "1");
  field(LastForceeCPMTime, "last_force_ecpm_time", "2");
  field(CountryCode, CountryCodeField, "3");
}

void PlayerSegment::UpdateeCPM(double eCPM) {
  CountryCode = Player::Auth().CountryCode;
  const DateTime now = TimeManager::Time();
  // After 5 is stored, a 3 two days later leaves 5, but a 3 eight days later replaces it and
  // starts a new week. A higher value within the week does not restart it.
  if (LastForceeCPMTime + ValueLifetime < now) {
    AdeCPM = eCPM;
    LastForceeCPMTime = now;
  } else {
    AdeCPM = std::max(AdeCPM, eCPM);
  }
}

}  // namespace Com::Orvan::Vode::Segment
