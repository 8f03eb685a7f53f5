/*
 * Keeps a field's picture and countdown panel in step with its crop. Results and the regular tick
 * both end in ReloadData, which refreshes the crop, picks the stage to draw and starts or stops
 * the ticking. The panel's texts and price are filled in only while it is open.
 */
#include "production/view/fields/world_plant_info.h"

#include "buildings/view/buildings_in_map.h"
#include "engine/render/sprite_renderer.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "production/domain/fields/messages.h"
#include "production/view/fields/field.h"
#include "ui/view.h"
#include "world/view/map_manager.h"
#include "world/view/world_bubble.h"

namespace Game::Scripts::VodeField {
namespace {

using namespace Vode::Plant;
using Vode::Craft::CraftState;

constexpr double PanelSeconds = 5;

// The order matters: Bare must equal the initial 0 of _lastPlantState, and the other values are
// passed on to pick the sprite.
enum Stage { Bare, Sprouting, Growing, Ripe };

bool IsGrowing(const Shared<Vode::Craft::PlayerBuildingCraft>& crop) {
  return crop && crop->State == CraftState::CRAFTING;
}

}  // namespace

void WorldPlantInfo::Bind(Binder& bind) {
  bind(_plantIcon, "crop");
  bind(_anchor, "plant_panel");
  bind(_plantName, "plant_panel/name");
  bind(_countdownText, "plant_panel/time");
  bind(_priceTag, "button_speed_up");
  bind(speedupPlantBuildingAction, "button_speed_up");
}

void WorldPlantInfo::Init(Field& field) {
  _field = field;
  const auto onResult = [this](const auto& result) {
    // One result can cover several fields, so each panel looks for its own cell.
    if (result.IsSuccess() && std::ranges::count(result.Positions, _field->TileMapPos) > 0) ReloadData();
  };
  _subscriptions.On<PlantStartOutbound>(onResult);
  _subscriptions.On<PlantClaimOutbound>(onResult);
  _subscriptions.On<PlantSpeedUpOutbound>([this](const PlantSpeedUpOutbound& result) {
    if (!result.IsSuccess() || result.Position != _field->TileMapPos) return;
    ReloadData();
    // Only the field that was hurried moves the player on; the others have returned above.
    RecommendNextField();
  });
  ReloadData();
}

Task<> WorldPlantInfo::UpdateAtFixedInterval() {
  if (!IsDestroyed()) ReloadData();
  return {};
}

void WorldPlantInfo::ReloadData() {
  const auto crop = _field->RefreshCrop();
  if (!IsGrowing(crop)) {
    // Without a growing crop there is nothing to count down, so ticking stops and an open panel
    // closes.
    RemoveTime();
    HidePanel();
    if (!crop) return ShowStage(0, Bare);
    // A crop that waits its turn keeps the picture it has; only a finished one shows ripe.
    if (crop->State == CraftState::COMPLETED) ShowStage(crop->CraftingId, Ripe);
    return;
  }
  RegisterTime();
  const int interval = VodeLoader::GetCsv<Csv::PlantData>().GetDuration(crop->CraftingId);
  // Doubling the elapsed time avoids halving the interval: of 60 seconds, 30 still gives Sprouting
  // (60 <= 60) and 31 gives Growing (62 > 60).
  const bool isYoung = (TimeManager::Time() - crop->StartTime) * 2 <= std::chrono::seconds(interval);
  ShowStage(crop->CraftingId, isYoung ? Sprouting : Growing);
  if (!_anchor->IsActiveSelf()) return;
  const SpeedUpPrice price(crop->StartTime, interval, SpendSource::PlantSpeedUp);
  _plantName->SetText(LocalizationUtils::GetItemName(crop->CraftingId));
  _countdownText->SetText(TimeManager::GetTimeForDisplay(TimeManager::GetCountDownTime(crop->StartTime, interval)));
  _priceTag->Show(price);
  speedupPlantBuildingAction->SetData(*_field, price);
}

void WorldPlantInfo::ShowStage(int plantId, int stage) {
  // The new stage is stored even as it is compared, so an unchanged stage costs no sprite lookup
  // on a tick.
  if (std::exchange(_lastPlantState, stage) == stage) return;
  _plantIcon->SetSprite(stage == Bare ? nullptr : SpriteUtils::GetPlantSprite(plantId, stage));
}

void WorldPlantInfo::ShowSpeedUp() {
  // A second call while the panel is open does not extend its time.
  if (_anchor->IsActiveSelf()) return;
  _anchor->SetActive(true);
  if (auto* bubble = _anchor->Get<WorldBubble>()) {
    // The bubble may call back after this component has gone, hence the checked reference.
    bubble->SetTapped(true, [self = Ref<WorldPlantInfo>(this)] {
      if (self) self->HidePanel();
    });
  }
  After(PanelSeconds, [this] { HidePanel(); });
  // This follows the activation because ReloadData leaves a hidden panel unfilled. If the crop has
  // ripened meanwhile, it closes the panel again.
  ReloadData();
}

void WorldPlantInfo::HidePanel() {
  // Drops the pending hide. Otherwise a panel opened at 0, closed at 2 and reopened at 3 seconds
  // would vanish at 5 instead of 8.
  CancelDelayedCalls();
  _anchor->SetActive(false);
}

void WorldPlantInfo::RecommendNextField() const {
  for (const auto& building : BuildingsInMap::Of(*MapManager::Instance()).GetAllObjects().Values()) {
    auto* field = dynamic_cast<Field*>(building.Get());
    // The cast gives null for other buildings. The first growing field is selected, which opens
    // its own speed-up panel.
    if (field && IsGrowing(field->RefreshCrop())) return field->Select().Forget();
  }
}

}  // namespace Game::Scripts::VodeField
