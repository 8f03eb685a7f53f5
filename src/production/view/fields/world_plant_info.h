// A field's crop as it grows, and the panel with its countdown and the button that ripens it for gems.
#pragma once

#include "buildings/view/building_action.h"
#include "buildings/view/ticking.h"
#include "production/view/fields/speedup_plant_building_action.h"
#include "production/view/speed_up_price_tag.h"

namespace Hearth::Engine {
class SpriteRenderer;
}

namespace Game::Scripts::VodeField {

class Field;

// It reads the crop from the field's record; a result only tells it when to look.
class WorldPlantInfo : public Component, public Buildings::Ticking {
 public:
  void Init(Field& field);
  // Shows the panel for a few seconds.
  void ShowSpeedUp();
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void ReloadData();
  void ShowStage(int plantId, int stage);
  void HidePanel();
  void RecommendNextField() const;

  Ref<Field> _field;
  Ref<Node> _anchor;
  Ref<Label> _countdownText, _plantName;
  Ref<SpeedUpPriceTag> _priceTag;
  Ref<SpriteRenderer> _plantIcon;
  Ref<SpeedupPlantBuildingAction> speedupPlantBuildingAction;
  // The growth stage that is drawn, from 1 to 3, or 0 for none.
  int _lastPlantState = 0;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::VodeField
