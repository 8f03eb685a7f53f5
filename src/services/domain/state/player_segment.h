// The segment component: the player's group, and the advert value by which other players' games rank their own.
#pragma once

#include "kernel/base/base_player_component.h"

namespace Com::Orvan::Vode::Segment {

namespace SegmentGroup {
inline constexpr int Undecided = 0;
// Also every paying player.
inline constexpr int Top = 1;
inline constexpr int Middle = 2;
inline constexpr int Rest = 3;
}  // namespace SegmentGroup

class PlayerSegment : public BasePlayerComponent {
 public:
  // The field by which the segments of one country are asked for.
  static constexpr auto CountryCodeField = "country_code";

  PlayerSegment();
  void Describe(Fields& field);

  // Keeps the highest value, except that once a week any value replaces it.
  void UpdateeCPM(double eCPM);

  int Group = SegmentGroup::Undecided;
  double AdeCPM = 0;
  DateTime LastForceeCPMTime;
  std::string CountryCode;
};

}  // namespace Com::Orvan::Vode::Segment
