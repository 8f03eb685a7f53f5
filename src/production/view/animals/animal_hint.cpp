#include "production/view/animals/animal_hint.h"

#include <algorithm>

#include "engine/core/singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "player/domain/player.h"
#include "player/domain/state/player_item_inventory.h"
#include "player/domain/time/time_manager.h"
#include "production/domain/animals/animal_service.h"
#include "ui/view.h"

namespace Game::Scripts::Character {
namespace {

namespace AnimalUtils = Vode::Animal::AnimalUtils;

constexpr double CountdownShownSeconds = 10;
constexpr char HasFoodColor[] = "#ADE059";
// The least room between two bubbles, in screen units.
constexpr float BubbleGapOnScreen = 6;

// The bubbles on show, in the order in which they appeared.
struct AnimalHintsOnShow {
  std::vector<Ref<Game::Scripts::Character::AnimalHint>> Hints;
};

Bounds MovedBy(const Bounds& box, Vec2 offset) { return {box.Min + offset, box.Max + offset}; }

// Nearer than `gap`, or overlapping.
bool AreTooClose(const Bounds& one, const Bounds& other, float gap) {
  const float room = gap * 0.99f;
  return one.Min.x < other.Max.x + room && other.Min.x < one.Max.x + room && one.Min.y < other.Max.y + room &&
         other.Min.y < one.Max.y + room;
}

// A move to the side counts twice its length, since it takes the bubble out of the column over its animal, and on
// over whatever stands beside.
float CostOfMove(Vec2 move) { return 2 * std::abs(move.x) + std::abs(move.y); }

// The cheapest move that keeps `box` clear of every one of `placed`: to either side of one of them, or up above it,
// never down over its own animal. Up above them all is always clear.
Vec2 ClearOfBubbles(const Bounds& box, const std::vector<Bounds>& placed, float gap) {
  std::vector<Vec2> moves{Vec2(0)};
  float aboveAll = 0;
  for (const Bounds& other : placed) {
    moves.emplace_back(other.Min.x - gap - box.Max.x, 0);
    moves.emplace_back(other.Max.x + gap - box.Min.x, 0);
    const float above = other.Max.y + gap - box.Min.y;
    if (above > 0) moves.emplace_back(0, above);
    aboveAll = std::max(aboveAll, above);
  }
  std::ranges::stable_sort(moves, {}, CostOfMove);
  for (const Vec2 move : moves) {
    const Bounds moved = MovedBy(box, move);
    if (std::ranges::none_of(placed, [&](const Bounds& other) { return AreTooClose(moved, other, gap); })) return move;
  }
  return {0, aboveAll};
}

}  // namespace

void AnimalHint::Bind(Binder& bind) {
  bind(_canvas, "canvas");
  bind(_imageFood, "food");
  bind(_textInfo, "info");
  bind(_goSpeedUp, "speed_up");
  for (Rect* box : GetNode().Find("bubble")->GetAllInChildren<Rect>()) _boxes.emplace_back(box);
}

void AnimalHint::Initialize(const Csv::AnimalData::Entry& row, int idOnMap) {
  _idOnMap = idOnMap;
  _interval = row.cooldown;
  _foodType = row.animalFoodType;
  _imageFood->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, _foodType));
}

void AnimalHint::OnEnable() {
  _updateFoodSubcription.On(Signals::DataItemUpdated, [this] {
    if (!_isRegisted) SetupTextInfo();
  });
  Singleton::Of<AnimalHintsOnShow>().Hints.emplace_back(this);
}

void AnimalHint::OnDisable() {
  _updateFoodSubcription.Clear();
  if (auto* onShow = Singleton::Find<AnimalHintsOnShow>()) {
    std::erase_if(onShow->Hints, [this](const Ref<AnimalHint>& hint) { return !hint || hint.Get() == this; });
  }
}

void AnimalHint::LateUpdate() {
  const auto& shown = Singleton::Of<AnimalHintsOnShow>().Hints;
  if (!shown.empty() && shown.front().Get() == this) SpaceApart(shown);
}

void AnimalHint::SpaceApart(const std::vector<Ref<AnimalHint>>& shown) {
  std::vector<Bounds> placed;
  for (const Ref<AnimalHint>& hint : shown) {
    if (!hint) continue;
    const Bounds home = hint->HomeBounds();
    if (home.IsEmpty()) continue;
    // The bubbles grow as the camera zooms out, and the room between them with them.
    const float gap = BubbleGapOnScreen / glm::length(hint->_canvas->WorldToScreen().X);
    const Vec2 offset = ClearOfBubbles(home, placed, gap);
    hint->StandAside(offset);
    placed.push_back(MovedBy(home, offset));
  }
}

Bounds AnimalHint::HomeBounds() const {
  std::optional<Bounds> all;
  for (const Ref<Rect>& box : _boxes) {
    if (!box || !box->GetNode().IsActive()) continue;
    const Bounds bounds = box->WorldBounds();
    if (!bounds.IsEmpty()) all = all ? all->Union(bounds) : bounds;
  }
  return all ? MovedBy(*all, -HomeOffset()) : Bounds{};
}

Vec2 AnimalHint::HomeOffset() const {
  if (!_home) return Vec2(0);
  const Node* parent = GetNode().Parent();
  return GetNode().Position() - (parent ? parent->WorldTransform().Apply(*_home) : *_home);
}

void AnimalHint::StandAside(Vec2 offset) {
  Node& node = GetNode();
  if (!_home) _home = node.LocalPosition();
  if (offset == Vec2(0)) return node.SetLocalPosition(*_home);
  if (glm::length(offset - HomeOffset()) > 1e-4f) {
    const Node* parent = node.Parent();
    node.SetPosition((parent ? parent->WorldTransform().Apply(*_home) : *_home) + offset);
  }
}

void AnimalHint::Show(bool canFeed) {
  SetActive(true);
  _goSpeedUp->SetActive(!canFeed);
  CancelDelayedCalls();
  if (canFeed) return SetupTextInfo();
  UpdateSpeedUp();
  After(CountdownShownSeconds, [this] { SetActive(false); });
}

void AnimalHint::UpdateLayer(int order) { _canvas->SetSortingOrder(order); }

SpeedUpPrice AnimalHint::GetSpeedUpPrice() const {
  return {AnimalUtils::GetFeedTime(_idOnMap), _interval, SpendSource::AnimalSpeedUp};
}

int64_t AnimalHint::TimeRemain() const {
  return TimeManager::GetCountDownTime(AnimalUtils::GetFeedTime(_idOnMap), _interval);
}

void AnimalHint::RegisterUpdateTime() {
  if (!std::exchange(_isRegisted, true)) TimeUpdateService::Register(*this);
}

void AnimalHint::RemoveUpdateTime() {
  if (!std::exchange(_isRegisted, false)) return;
  TimeUpdateService::Unregister(*this);
  VodeMessenger::Publish(Signals::ShowAnimalHint, _idOnMap);
}

Task<> AnimalHint::UpdateAtFixedInterval() {
  if (IsDestroyed()) return {};
  if (TimeRemain() < 1) {
    RemoveUpdateTime();
  } else if (IsActiveAndEnabled()) {
    UpdateSpeedUp();
  }
  return {};
}

void AnimalHint::UpdateSpeedUp() {
  _textInfo->SetText(TimeManager::GetTimeForDisplay(TimeRemain()));
  _goSpeedUp->Show(GetSpeedUpPrice(), AnimalUtils::IsCanShowAds(_idOnMap));
}

void AnimalHint::SetupTextInfo() {
  const int64_t owned = Player::Item().GetItem(_foodType);
  _textInfo->SetText(fmt::format("<color={}>{}</color>/1", owned > 0 ? HasFoodColor : TextUtils::HEX_RED, owned));
}

}  // namespace Game::Scripts::Character
