/*
 * Turns a tap on a farm animal into a feeding, a paid skip or an advert, and updates the animal
 * when the results come back. Requests go out as inbound messages; the hint and the eating
 * animation change only once a successful outbound message carries this animal's IdOnMap, since
 * the results of other animals arrive here too. The hint's countdown closes the circle: when it
 * ends it publishes ShowAnimalHint, and the animal with that id shows its food again.
 */
#include "production/view/animals/animal.h"

#include "foundation/signals.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/animals/animal_service.h"
#include "production/domain/animals/messages.h"
#include "production/view/animals/animal_hint.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/character_anima.h"
#include "world/view/finders/find_utils.h"
#include "world/view/hint_quest.h"
#include "world/view/layer_extension.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Character {
namespace {

using namespace Vode::Animal;

// Seconds between the toast about the missing food and the search for it.
constexpr double FindFoodDelay = 0.5;

}  // namespace

void Animal::Bind(Binder& bind) {
  Character::Bind(bind);
  bind(_animalHint, "animal_hint");
}

void Animal::OnAwake() {
  GetNode().Name = fmt::format("animal_{}", IdOnMap);
  _data = VodeLoader::GetCsv<Csv::AnimalData>().data.Find(Id);
  // Without a table row there are no subscriptions and no hint setup, but the animal still wakes
  // as a character and can be poked.
  if (_data) {
    InitSubscriptions();
    // Must precede UpdateAnimalHint, which can show the food or start the countdown, and both read
    // what Initialize stores.
    _animalHint->Initialize(*_data, IdOnMap);
    UpdateAnimalHint();
  }
  Character::OnAwake();
}

void Animal::InitSubscriptions() {
  _subscriptions.On<AnimalFeedOutbound>([this](const AnimalFeedOutbound& result) {
    if (!result.IsSuccess() || result.AnimalId != IdOnMap) return;
    VodeMessenger::Publish(Signals::ShowOffWorldSpaceFlyingRewards,
                           {result.Rewards, Position(), FlyingItemData::Staged});
    UpdateAnimalHint();
    StateMachine->SwitchState(StateId::EAT);
  });
  _subscriptions.On<AnimalSpeedUpOutbound>([this](const AnimalSpeedUpOutbound& result) {
    // No Show is needed here: ending a running countdown publishes ShowAnimalHint, which the last
    // subscription below answers.
    if (result.IsSuccess() && result.AnimalId == IdOnMap) _animalHint->RemoveUpdateTime();
  });
  _subscriptions.On<AnimalWatchAdsOutbound>([this](const AnimalWatchAdsOutbound& result) {
    // An advert may shorten the wait without ending it, so the feeding state is read again instead
    // of taking the animal as hungry.
    if (result.IsSuccess() && result.IdOnMap == IdOnMap) UpdateAnimalHint();
  });
  _subscriptions.On(Signals::ShowAnimalHint, [this](int idOnMap) {
    if (idOnMap == IdOnMap) _animalHint->Show(true);
  });
}

void Animal::UpdateAnimalHint() {
  if (AnimalUtils::IsCanFeed(IdOnMap)) {
    _animalHint->RemoveUpdateTime();
    // Needed when no countdown was running, as on waking: RemoveUpdateTime then publishes nothing.
    _animalHint->Show(true);
  } else {
    _animalHint->RegisterUpdateTime();
    _animalHint->SetActive(false);
  }
}

Task<> Animal::OnClickAnimal() {
  if (_data && AnimalUtils::IsCanFeed(IdOnMap)) return Feed();
  StateMachine->SwitchState(StateId::POKE);
  // The first tap on a waiting animal brings up the countdown, and a second tap while it is still
  // up offers the skip. Once the bubble has hidden itself, the next tap starts over with the
  // countdown.
  if (_data) _animalHint->GetNode().IsActiveSelf() ? OnClickSpeedUp() : _animalHint->Show(false);
  return {};
}

Task<> Animal::Feed() {
  const Resource food = Resource::Item(_data->animalFoodType, 1);
  if (Player::Item().GetItem(food.resourceId) > 0) {
    co_return VodeMessenger::PublishInbound(AnimalFeedInbound{.AnimalId = IdOnMap});
  }
  StateMachine->SwitchState(StateId::POKE);
  ToastUtils::ShowLogicCode(LogicCode::NOT_ENOUGH_RESOURCES);
  co_await Delay(FindFoodDelay);
  // Both checks come after the delay, because the animal may have been destroyed or another modal
  // opened in the meantime.
  if (!IsDestroyed() && MapManager::Instance()->pickItemController->CanAutoOpenModal(false)) {
    FindUtils::FindTargetByResource(food);
  }
}

void Animal::OnClickSpeedUp() const {
  const auto [price, originPrice] = _animalHint->GetSpeedUpPrice();
  // Captures the id by value, so confirming the modal later does not depend on this animal still
  // existing.
  const Callback onGemClick = [id = IdOnMap] { VodeMessenger::PublishInbound(AnimalSpeedUpInbound{.AnimalId = id}); };
  // A free skip is sent at once, with no modal to confirm it.
  if (price == 0) {
    onGemClick();
  } else if (AnimalUtils::IsCanShowAds(IdOnMap)) {
    UiExtension::OpenModalSpeedUp(price, originPrice, Vode::Building::AdsSpeedUpConfig::ANIMAL_SPEED_UP_TIME,
                                  onGemClick, [animal = Ref(this)] { animal->OnClickAds(); })
        .Forget();
  } else {
    UiExtension::OpenModalConfirmGem(price, originPrice, ConfirmSpendGem::SpeedUp, onGemClick).Forget();
  }
}

void Animal::OnClickAds() const {
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // The listener is set before ShowAds, so that it is in place when the advert reports its
  // outcome.
  adverts.SetAdsListener([id = IdOnMap](int) { VodeMessenger::PublishInbound(AnimalWatchAdsInbound{.IdOnMap = id}); },
                         [](int code) { ToastUtils::ShowLogicCode(code); });
  adverts.ShowAds(AdsRewardPlacement::ANIMAL, EarnSource::AdsAnimal, IdOnMap);
}

void Animal::ShowHintQuest() {
  if (const auto map = MapManager::Instance()) {
    map->pickItemController->GetHintQuest().Show(_animalHint->GetNode().Position());
  }
}

void Animal::UpdateLayer() {
  Character::UpdateLayer();
  _animalHint->UpdateLayer(LayerExtension::GetSortingOrderByY(Position().y));
}

void Animal::SaveLocationOnMap() { VodeMessenger::Publish(Signals::UpdateCharacterPosition, IdOnMap); }

}  // namespace Game::Scripts::Character
