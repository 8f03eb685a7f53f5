#include "world/view/world_bubble.h"

#include <algorithm>

#include "engine/core/singleton.h"
#include "engine/render/view.h"
#include "engine/scene/single_behaviour.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "ui/widgets/hud_area.h"
#include "ui/widgets/player_info_prefab.h"

namespace Game::Scripts {
namespace {

// How much of each end of a frame's bottom edge is its rounded corner, in the frame's units, which a tail does not
// lean over.
constexpr float BubbleCornerWidth = 40;

// The screen is cut into squares of this many screen units, so that a bubble is compared only with those near it.
constexpr float BubbleCellSize = 160;

Bounds BubbleMovedBy(const Bounds& box, Vec2 offset) { return {box.Min + offset, box.Max + offset}; }

// Nearer than `gap`, or overlapping.
bool AreBubblesTooClose(const Bounds& one, const Bounds& other, float gap) {
  const float room = gap * 0.99f;
  return one.Min.x < other.Max.x + room && other.Min.x < one.Max.x + room && one.Min.y < other.Max.y + room &&
         other.Min.y < one.Max.y + room;
}

// A stack grows up over the island, and at the widest zoom soon reaches the counters, so a move to the side counts no
// more than one up.
float CostOfBubbleMove(Vec2 move) { return std::abs(move.x) + std::abs(move.y); }

// The boxes placed so far this frame, by the squares of the screen that they touch. What lies off the screen counts
// as on its nearest edge.
class PlacedBubbles {
 public:
  void Reset(const Bounds& screen) {
    _screen = screen;
    _columns = std::max(1, static_cast<int>(std::ceil(screen.Size().x / BubbleCellSize)));
    _rows = std::max(1, static_cast<int>(std::ceil(screen.Size().y / BubbleCellSize)));
    _cells.resize(static_cast<size_t>(_columns * _rows));
    for (std::vector<int>& cell : _cells) cell.clear();
    _boxes.clear();
  }

  void Add(const Bounds& box) {
    const int index = static_cast<int>(_boxes.size());
    const auto [first, last] = CellRange(box);
    _boxes.push_back({box, first});
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) _cells[static_cast<size_t>(y * _columns + x)].push_back(index);
    }
  }

  const Bounds& Box(int index) const { return _boxes[static_cast<size_t>(index)].Box; }

  // The boxes that overlap `area`, in the order of placing.
  void Near(const Bounds& area, std::vector<int>& found) const {
    found.clear();
    ForEachNear(area, [&](int index) {
      if (Box(index).Overlaps(area)) found.push_back(index);
      return true;
    });
    std::ranges::sort(found);
  }

  bool IsClear(const Bounds& box, float gap) const { return IsClearOf(box, gap, 0, Count()); }
  // Clear of the boxes placed from the `first` up to the `end`.
  bool IsClearOf(const Bounds& box, float gap, int first, int end) const {
    return ForEachNear({box.Min - gap, box.Max + gap}, [&](int index) {
      return index < first || index >= end || !AreBubblesTooClose(box, Box(index), gap);
    });
  }
  int Count() const { return static_cast<int>(_boxes.size()); }

 private:
  struct Placed {
    Bounds Box;
    // The first square that it touches.
    glm::ivec2 First;
  };

  // Each box in the squares that `area` touches, once: in the first of them that it touches too. Stops, and returns
  // false, where `visit` does.
  template <class Visit>
  bool ForEachNear(const Bounds& area, Visit&& visit) const {
    const auto [first, last] = CellRange(area);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        for (const int index : _cells[static_cast<size_t>(y * _columns + x)]) {
          const glm::ivec2 own = _boxes[static_cast<size_t>(index)].First;
          if (std::max(own.x, first.x) == x && std::max(own.y, first.y) == y && !visit(index)) return false;
        }
      }
    }
    return true;
  }
  std::pair<glm::ivec2, glm::ivec2> CellRange(const Bounds& box) const {
    const auto cell = [&](Vec2 point) {
      const Vec2 at = (point - _screen.Min) / BubbleCellSize;
      return glm::ivec2(std::clamp(static_cast<int>(std::floor(at.x)), 0, _columns - 1),
                        std::clamp(static_cast<int>(std::floor(at.y)), 0, _rows - 1));
    };
    return {cell(box.Min), cell(box.Max)};
  }

  Bounds _screen;
  int _columns = 1;
  int _rows = 1;
  std::vector<std::vector<int>> _cells;
  std::vector<Placed> _boxes;
};

// The bubbles on show, in the order in which they appeared, and what a frame's pass reuses.
struct WorldBubblesOnShow {
  std::vector<Ref<WorldBubble>> Bubbles;
  PlacedBubbles Placed;
  std::vector<int> Near;
  std::vector<Vec2> Moves;
  uint64_t Taps = 0;
};

// Down over what it is about, by at most its own height, to clear the counters, by the room kept between bubbles, and
// the top of the screen. Were it to stop nearer the counters than that room, it would have to leap aside of them.
Bounds BelowTheTop(const Bounds& home, const Bounds& screen, const std::optional<Bounds>& counters) {
  float top = screen.Max.y;
  if (counters && home.Max.x > counters->Min.x && home.Min.x < counters->Max.x) {
    top = std::min(top, counters->Min.y - WorldBubble::Gap);
  }
  const float down = std::min(home.Max.y - top, home.Size().y);
  return down > 0 ? BubbleMovedBy(home, Vec2(0, -down)) : home;
}

// The cheapest move that keeps `box` clear of every placed box and on the screen: to either side of one of them, or up
// above it, never down over its own object, and no farther than twice its own size, so that it stays by its object.
// Only the boxes in its row and its column within that reach can give the cheapest one. None where none is clear.
std::optional<Vec2> ClearOfBubbles(const Bounds& box, const Bounds& screen, WorldBubblesOnShow& onShow) {
  constexpr float gap = WorldBubble::Gap;
  const Vec2 reach = 2.0f * box.Size() + gap;
  // What already stands off the screen may stay so, but goes no further.
  const Bounds allowed{glm::min(screen.Min, box.Min), glm::max(screen.Max, box.Max)};
  const auto isAllowed = [&](Vec2 move) {
    const Bounds moved = BubbleMovedBy(box, move);
    return std::abs(move.x) <= reach.x && move.y <= reach.y && moved.Min.x >= allowed.Min.x &&
           moved.Max.x <= allowed.Max.x && moved.Max.y <= allowed.Max.y;
  };
  std::vector<Vec2>& moves = onShow.Moves;
  moves.assign(1, Vec2(0));
  const auto consider = [&](Vec2 move) {
    if (isAllowed(move)) moves.push_back(move);
  };
  onShow.Placed.Near({{box.Min.x - reach.x, box.Min.y - gap}, {box.Max.x + reach.x, box.Max.y + gap}}, onShow.Near);
  for (const int index : onShow.Near) {
    const Bounds& other = onShow.Placed.Box(index);
    consider({other.Min.x - gap - box.Max.x, 0});
    consider({other.Max.x + gap - box.Min.x, 0});
  }
  onShow.Placed.Near({{box.Min.x - gap, box.Min.y - gap}, {box.Max.x + gap, box.Max.y + reach.y}}, onShow.Near);
  for (const int index : onShow.Near) {
    const float above = onShow.Placed.Box(index).Max.y + gap - box.Min.y;
    if (above > 0) consider({0, above});
  }
  std::ranges::stable_sort(moves, {}, CostOfBubbleMove);
  for (const Vec2 move : moves) {
    if (onShow.Placed.IsClear(BubbleMovedBy(box, move), gap)) return move;
  }
  return std::nullopt;
}

// All that shows of the rects under `node`, on the screen.
void AddShownRects(const Node& node, std::optional<Bounds>& all) {
  if (const Rect* rect = node.Get<Rect>()) {
    const Bounds bounds = rect->ScreenBounds();
    if (!bounds.IsEmpty()) all = all ? all->Union(bounds) : bounds;
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const Node& child = node.Child(i); child.IsActive()) AddShownRects(child, all);
  }
}

// The tail of the one frame that the bubble is: down through single children to the first node with a child named
// "tail". None where the bubble holds several frames, as over a roof, each with a tail of its own.
Rect* FindOwnTail(const Node& bubble) {
  for (const Node* node = &bubble;; node = &node->Child(0)) {
    for (int i = 0; i < node->ChildCount(); ++i) {
      if (const Node& child = node->Child(i); child.Name == "tail") return child.Get<Rect>();
    }
    if (node->ChildCount() != 1) return nullptr;
  }
}

// The rects under `node` that have no rect above them, shown or not, and every collider under it.
void CollectOutermost(Node& node, bool isUnderRect, std::vector<Rect*>& rects, std::vector<Collider*>& colliders) {
  if (auto* collider = node.Get<Collider>()) colliders.push_back(collider);
  Rect* rect = isUnderRect ? nullptr : node.Get<Rect>();
  if (rect) rects.push_back(rect);
  for (int i = 0; i < node.ChildCount(); ++i) CollectOutermost(node.Child(i), isUnderRect || rect, rects, colliders);
}

// A modal shades the island behind it where its backdrop is not clear, and a bubble over the island would then read as
// part of the modal, as a tag over its title or a tab among its tabs. Those that open over the island to work on what
// is in sight, with no shade, leave the bubbles as they are.
std::vector<Ref<Panel>> ShadingModals() {
  std::vector<Ref<Panel>> shades;
  const auto* ui = SingleBehaviour::Find<UiManager>();
  if (!ui) return shades;
  for (const ModalContainer* modals : {&ui->Modals(), &ui->AboveModals()}) {
    for (const Ref<Panel>& panel : modals->Panels()) {
      const auto* modal = dynamic_cast<const Modal*>(panel.Get());
      if (modal && modal->BackdropAlpha > 0) shades.push_back(panel);
    }
  }
  return shades;
}

}  // namespace

void WorldBubble::OnEnable() {
  Singleton::Of<WorldBubblesOnShow>().Bubbles.emplace_back(this);
  if (!_tail) _tail = FindOwnTail(GetNode());
}

void WorldBubble::OnDisable() {
  _isShown = false;
  SetTapped(false);
  GiveWay(false);
  if (auto* onShow = Singleton::Find<WorldBubblesOnShow>()) {
    std::erase_if(onShow->Bubbles, [this](const Ref<WorldBubble>& bubble) { return !bubble || bubble.Get() == this; });
  }
}

void WorldBubble::SetTapped(bool isTapped, std::function<void()> close) {
  _tap = isTapped ? ++Singleton::Of<WorldBubblesOnShow>().Taps : 0;
  _close = isTapped ? std::move(close) : nullptr;
  if (isTapped) {
    _shadesAtTap = ShadingModals();
  } else {
    _shadesAtTap.clear();
  }
}

bool WorldBubble::IsShadedSinceTap(const std::vector<Ref<Panel>>& shades) const {
  return std::ranges::any_of(
      shades, [this](const Ref<Panel>& shade) { return std::ranges::find(_shadesAtTap, shade) == _shadesAtTap.end(); });
}

void WorldBubble::Close() {
  const std::function<void()> close = std::exchange(_close, nullptr);
  SetTapped(false);
  if (close) {
    close();
  } else {
    GetNode().SetActive(false);
  }
}

void WorldBubble::LateUpdate() {
  const auto& bubbles = Singleton::Of<WorldBubblesOnShow>().Bubbles;
  if (!bubbles.empty() && bubbles.front().Get() == this) SpaceApart();
}

void WorldBubble::SpaceApart() {
  auto& onShow = Singleton::Of<WorldBubblesOnShow>();
  const Bounds screen = Screen::Area();
  const auto counters = PlayerInfoPrefab::ScreenArea();
  onShow.Placed.Reset(screen);
  if (counters) onShow.Placed.Add(*counters);
  // The main screen's buttons come next, and count as the tapped bubbles do.
  const int firstTapped = onShow.Placed.Count();
  for (const Bounds& buttons : HudArea::ScreenAreas()) onShow.Placed.Add(buttons);
  int tappedEnd = onShow.Placed.Count();
  const Affine screenToWorld = ViewCamera::Main().View().Inverse();

  // What the player tapped closes once a shading modal has opened over it: the player has turned to the window, and a
  // panel left dimmed behind it would read between its tabs.
  std::vector<Ref<WorldBubble>>& bubbles = onShow.Bubbles;
  const std::vector<Ref<Panel>> shades = ShadingModals();
  if (!shades.empty()) {
    std::vector<Ref<WorldBubble>> closing;
    for (const Ref<WorldBubble>& bubble : bubbles) {
      if (bubble && bubble->_tap && bubble->IsShadedSinceTap(shades)) closing.push_back(bubble);
    }
    for (const Ref<WorldBubble>& bubble : closing) {
      if (bubble) bubble->Close();
    }
  }

  // Those that begin to show this frame come after all that showed before, and keep that place in the order.
  std::erase_if(bubbles, [](const Ref<WorldBubble>& bubble) { return !bubble; });
  std::vector<std::pair<Ref<WorldBubble>, Bounds>> arriving;
  // What the player tapped comes first, the latest tap first, and then the rest in the order in which they appeared.
  std::vector<std::pair<Ref<WorldBubble>, Bounds>> shown;
  for (const Ref<WorldBubble>& bubble : bubbles) {
    bubble->ReadHome();
    const Bounds now = bubble->ScreenBounds();
    const Bounds home = BubbleMovedBy(now, -bubble->ScreenOffset());
    // What is off the screen, or shows nothing, takes no room.
    if (now.IsEmpty() || !home.Overlaps(screen)) {
      bubble->_isShown = !now.IsEmpty();
      bubble->StandAside(Vec2(0));
      bubble->GiveWay(false);
    } else if (!std::exchange(bubble->_isShown, true)) {
      bubble->_isArriving = true;
      arriving.emplace_back(bubble, home);
    } else {
      shown.emplace_back(bubble, home);
    }
  }
  shown.insert(shown.end(), arriving.begin(), arriving.end());
  std::ranges::stable_sort(shown, std::ranges::greater{}, [](const auto& entry) { return entry.first->_tap; });
  // Under a shading modal those that came up by themselves hide where they stand, and come back there once it has
  // gone; what the player tapped after it opened stays, as what the game put up for the player to see, such as the
  // next field's countdown after a speed-up.
  const bool isShaded = !shades.empty();

  // One that finds no room near its object stays over it and takes none, so that however many crowd in one place,
  // each is compared only with the few that fit around it; where it would cover one that the player tapped, or stand
  // under the main screen's buttons, it hides.
  for (const auto& [bubble, home] : shown) {
    if (isShaded && !bubble->_tap) {
      bubble->GiveWay(true);
      continue;
    }
    const Bounds start = BelowTheTop(home, screen, counters);
    const std::optional<Vec2> aside = ClearOfBubbles(start, screen, onShow);
    const Vec2 move = start.Min - home.Min + aside.value_or(Vec2(0));
    bubble->StandAside(screenToWorld.ApplyToVector(move));
    bubble->GiveWay(!aside && !bubble->_tap && !onShow.Placed.IsClearOf(start, Gap, firstTapped, tappedEnd));
    if (aside) onShow.Placed.Add(BubbleMovedBy(home, move));
    if (bubble->_tap) tappedEnd = onShow.Placed.Count();
  }
  if (arriving.empty()) return;
  std::ranges::stable_partition(bubbles, [](const Ref<WorldBubble>& bubble) { return !bubble->_isArriving; });
  for (const auto& [bubble, home] : arriving) bubble->_isArriving = false;
}

Bounds WorldBubble::ScreenBounds() const {
  std::optional<Bounds> all;
  AddShownRects(GetNode(), all);
  return all.value_or(Bounds{});
}

Vec2 WorldBubble::ScreenOffset() const { return ViewCamera::Main().View().ApplyToVector(HomeOffset()); }

void WorldBubble::ReadHome() {
  const Vec2 now = GetNode().LocalPosition();
  if (!_placed || now != *_placed) _home = _placed = now;
}

Vec2 WorldBubble::HomeOffset() const {
  if (!_home) return Vec2(0);
  const Node* parent = GetNode().Parent();
  return GetNode().Position() - (parent ? parent->WorldTransform().Apply(*_home) : *_home);
}

void WorldBubble::StandAside(Vec2 worldOffset) {
  Node& node = GetNode();
  if (glm::length(worldOffset) < 1e-4f) {
    node.SetLocalPosition(*_home);
  } else if (glm::length(worldOffset - HomeOffset()) > 1e-4f) {
    const Node* parent = node.Parent();
    node.SetPosition((parent ? parent->WorldTransform().Apply(*_home) : *_home) + worldOffset);
  }
  _placed = node.LocalPosition();
  LeanTail();
}

void WorldBubble::LeanTail() {
  const float aside = ScreenOffset().x;
  if (!_tail || (aside == 0 && _tailLean == 0)) return;
  const Node* frameNode = _tail->GetNode().Parent();
  const Rect* frame = frameNode ? frameNode->Get<Rect>() : nullptr;
  if (!frame) return;
  const float width = frame->Size().x;
  const float shown = frame->ScreenBounds().Size().x;
  float lean = 0;
  if (width > 0 && shown > 0) {
    const float room = std::max(0.0f, (width - _tail->Size().x) / 2 - BubbleCornerWidth);
    lean = std::clamp(-aside * width / shown, -room, room);
  }
  if (std::abs(lean - _tailLean) < 0.5f) return;
  if (_tailLean == 0) _tailHome = _tail->Offset();
  _tailLean = lean;
  _tail->SetOffset(_tailHome + Vec2(lean, 0));
}

void WorldBubble::GiveWay(bool isGivingWay) {
  if (isGivingWay == _isGivingWay) return;
  _isGivingWay = isGivingWay;
  if (!isGivingWay) {
    for (const auto& [rect, alpha] : _hiddenRects) {
      if (rect) rect->SetAlpha(alpha);
    }
    for (const Ref<Collider>& collider : _hiddenColliders) {
      if (collider) collider->SetEnabled(true);
    }
    _hiddenRects.clear();
    _hiddenColliders.clear();
    return;
  }
  std::vector<Rect*> rects;
  std::vector<Collider*> colliders;
  CollectOutermost(GetNode(), false, rects, colliders);
  for (Rect* rect : rects) {
    _hiddenRects.emplace_back(rect, rect->Alpha());
    rect->SetAlpha(0);
  }
  for (Collider* collider : colliders) {
    if (!collider->IsEnabled()) continue;
    _hiddenColliders.emplace_back(collider);
    collider->SetEnabled(false);
  }
}

}  // namespace Game::Scripts
