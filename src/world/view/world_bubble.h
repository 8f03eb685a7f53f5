// What stands over something on the island and tells about it: the bubble of a farm animal, the panel of a growing
// field, the price of the selected obstacle, and what stands over a roof.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/camera/collider.h"
#include "engine/scene/geometry.h"
#include "engine/ui/rect.h"
#include "foundation/prelude.h"

namespace Hearth::Engine {
class Panel;
}

namespace Game::Scripts {

// On the node that moves; what it keeps clear is every rect under it that shows. Those on the screen do not cover one
// another: one that would cover a bubble shown before it stands above it or beside it, whichever is the shorter way,
// within twice its own size; where there is no room so near, it stays over what it is about. The main screen's buttons
// (`HudArea`) count as shown before them all, and as tapped ones for hiding. None leaves the screen for that, nor
// stands under the player's counters: where its place is under them or over the top of the screen, it comes down over
// what it is about, by at most its own height. Sizes and room are those drawn on the screen, so that they stay apart
// while the camera zooms and what they are about moves. Their colliders move with them, so a tap on one still reaches
// its own object. One that stands aside leans its tail, a child named "tail" that floats on the bottom of its frame,
// toward what it is about, as far as the straight part of the frame's edge reaches. What the player's tap put up comes
// before all that came up by themselves, whenever they appeared, and the latest tap before earlier ones: it takes the
// place over its own object, and the rest stand aside for it; those that came up by themselves hide while it shows
// where there is no room near their objects. While a modal shades the island, those that came up by themselves hide
// where they stand, so that none reads as part of the modal, and come back as it goes; what the player tapped closes
// once a modal opens over the island with a shade, as the player has turned to the window. A modal that opens with no
// shade, to work on what is in sight, leaves them all.
class WorldBubble : public Component {
 public:
  // The least room between two bubbles, in screen units.
  static constexpr float Gap = 6;

  // Where it stands on the screen now, and how far that is from its place, in screen units; empty where nothing of it
  // shows.
  Bounds ScreenBounds() const;
  Vec2 ScreenOffset() const;

  // Whether the player's tap put it up, now; it counts so until it hides or is put up again by the game itself. A
  // shading modal that opens after the tap closes it by `close`, which its owner gives to close it as it would
  // itself, or else by hiding its node.
  void SetTapped(bool isTapped, std::function<void()> close = {});
  // Hidden, and untouchable, to make room for one that the player tapped.
  bool IsGivingWay() const { return _isGivingWay; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Once a frame, after the objects have moved and the camera has zoomed.
  static void SpaceApart();

  // Takes a place set from outside, such as a new target's, as its place.
  void ReadHome();
  Vec2 HomeOffset() const;
  void StandAside(Vec2 worldOffset);
  void LeanTail();
  // Hides what it shows, and the shapes by which it is touched, or shows them again as they were.
  void GiveWay(bool isGivingWay);
  // Whether a shading modal has opened since the tap that put it up.
  bool IsShadedSinceTap(const std::vector<Ref<Panel>>& shades) const;
  void Close();

  // Its place in its parent, and where it last put itself.
  std::optional<Vec2> _home;
  std::optional<Vec2> _placed;
  Ref<Rect> _tail;
  // Where the tail stands under a bubble in its place, and how far it leans now, in its frame's units.
  Vec2 _tailHome{0};
  float _tailLean = 0;
  // It counts as shown from the first frame in which something of it shows, and comes after all shown before then.
  bool _isShown = false;
  bool _isArriving = false;
  // Which of the player's taps put it up, counted from the first; 0 where it came up by itself.
  uint64_t _tap = 0;
  // What closes it, and the shading modals that were open as the player tapped.
  std::function<void()> _close;
  std::vector<Ref<Panel>> _shadesAtTap;
  bool _isGivingWay = false;
  // What it hid to give way: its outermost rects with their alpha, and the colliders that were on.
  std::vector<std::pair<Ref<Rect>, float>> _hiddenRects;
  std::vector<Ref<Collider>> _hiddenColliders;
};

}  // namespace Game::Scripts
