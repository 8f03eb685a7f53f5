// A farm animal on the home island. It idles, wanders and now and then eats, and gives its produce when it is fed.
#pragma once

#include "gamedata/tables/production_tables.h"
#include "world/view/characters/character.h"
#include "world/view/characters/state_machine.h"

namespace Game::Scripts::Character {

class AnimalHint;

class Animal : public Character {
 public:
  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Animal; }
  bool CanControl() const override { return true; }
  // Feeds it, as OnClickAnimal.
  void OnPicked() override { OnClickAnimal().Forget(); }
  void OnAwake() override;
  void SaveLocationOnMap() override;
  void UpdateLayer() override;
  void ShowHintQuest() override;

  // Feeds it, or while it is not hungry shows the time left and then offers to skip it.
  Task<> OnClickAnimal();
  // Shows the advert that shortens the wait.
  void OnClickAds() const;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void InitSubscriptions();
  void UpdateAnimalHint();
  Task<> Feed();
  void OnClickSpeedUp() const;

  Ref<AnimalHint> _animalHint;
  // Null for a type that has left the table.
  const Csv::AnimalData::Entry* _data = nullptr;
  SubscriptionBag _subscriptions;
};

class AnimalAction : public Component {
 public:
  void Initialize(Animal& owner) { animal = owner; }

 protected:
  Ref<Animal> animal;
};

class AnimalWatchAdsAction : public AnimalAction, public ISelectAbleObject {
 public:
  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::ActionAnimal; }
  float MapDepth() const override { return OverlayDepth; }
  void OnSelect() const { animal->OnClickAds(); }
};

}  // namespace Game::Scripts::Character
