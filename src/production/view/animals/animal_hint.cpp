/*
 * Runs one bubble with two faces: the owned food against the one unit needed, or the time left
 * with the price of skipping it. _isRegisted is true while the countdown runs and keeps inventory
 * changes from overwriting the time. Ticks go on while the bubble is hidden, so the end of the
 * wait is still noticed and announced.
 */
#include "production/view/animals/animal_hint.h"

#include "engine/ui/canvas.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/domain/animals/animal_service.h"
#include "ui/view.h"
#include "world/view/world_bubble.h"

namespace Game::Scripts::Character {
namespace {

namespace AnimalUtils = Vode::Animal::AnimalUtils;

constexpr double CountdownShownSeconds = 10;
constexpr char HasFoodColor[] = "#ADE059";

}  // namespace

void AnimalHint::Bind(Binder& bind) {
  bind(_canvas, "canvas");
  bind(_imageFood, "food");
  bind(_textInfo, "info");
  bind(_goSpeedUp, "speed_up");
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
}

void AnimalHint::Show(bool canFeed) {
  SetActive(true);
  // The countdown comes up only for a tap on the animal; the food by itself.
  if (auto* bubble = GetNode().Get<WorldBubble>()) bubble->SetTapped(!canFeed);
  _goSpeedUp->SetActive(!canFeed);
  // Drops a pending hide from an earlier countdown, which would otherwise take away the food or
  // cut a new countdown short.
  CancelDelayedCalls();
  if (canFeed) return SetupTextInfo();
  // Fills in time and price now instead of leaving old text until the next tick.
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
  // The exchange makes repeated calls register once.
  if (!std::exchange(_isRegisted, true)) TimeUpdateService::Register(*this);
}

void AnimalHint::RemoveUpdateTime() {
  // A call with no countdown running stops here, so the signal goes out once per countdown.
  if (!std::exchange(_isRegisted, false)) return;
  TimeUpdateService::Unregister(*this);
  VodeMessenger::Publish(Signals::ShowAnimalHint, _idOnMap);
}

Task<> AnimalHint::UpdateAtFixedInterval() {
  if (IsDestroyed()) return {};
  // Less than a whole second left counts as finished, whether or not the bubble is visible.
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
  // Owning 3 gives a green "3/1", owning none a red "0/1".
  _textInfo->SetText(fmt::format("<color={}>{}</color>/1", owned > 0 ? HasFoodColor : TextUtils::HEX_RED, owned));
}

}  // namespace Game::Scripts::Character
