// The bubble over a farm animal: the food that it wants, or the time until it is hungry and the price of skipping it.
#pragma once

#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_update_service.h"
#include "production/view/speed_up_price.h"
#include "production/view/speed_up_price_tag.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Character {

// A tap on it is a tap on the animal. Its countdown also runs while it is hidden.
class AnimalHint : public Component, public IUpdateTime, public ISelectAbleObject {
 public:
  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Animal; }
  float MapDepth() const override { return OverlayDepth; }

  void Initialize(const Csv::AnimalData::Entry& row, int idOnMap);
  // The food stays; the countdown hides itself again after a while.
  void Show(bool canFeed);
  void UpdateLayer(int order);
  SpeedUpPrice GetSpeedUpPrice() const;

  void RegisterUpdateTime();
  // Ends a running countdown, and publishes ShowAnimalHint.
  void RemoveUpdateTime();
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _updateFoodSubcription.Clear(); }
  int64_t TimeRemain() const;
  void UpdateSpeedUp();
  void SetupTextInfo();

  Ref<Canvas> _canvas;
  Ref<Image> _imageFood;
  Ref<Label> _textInfo;
  Ref<SpeedUpPriceTag> _goSpeedUp;
  int _idOnMap = 0;
  // Seconds between feedings.
  int _interval = 0;
  int _foodType = 0;
  bool _isRegisted = false;
  SubscriptionBag _updateFoodSubcription;
};

}  // namespace Game::Scripts::Character
