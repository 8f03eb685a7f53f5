/*
 * Draws one shop cell and moves it between its plain, chosen and locked looks. Show comes first
 * for a row and puts the note, price, lock and alert back to their defaults; the setters then
 * change what that row needs, and ShowChoiceButton follows the selection. StartPlacing and
 * CanAfford serve the cells whose goods are placed on the island.
 */
#include "shop/view/shop_card.h"

#include "kernel/domain/resources/player_resource_utils.h"
#include "ui/modals/game_modal.h"
#include "ui/view.h"
#include "world/domain/placement_finders.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::UI {

namespace {

// Any higher, and the lifted picture covers the card's name above it.
constexpr float LiftHeight = 22;

constexpr float LiftSeconds = 0.3f;

// Any larger, and the widest price no longer fits on its choice button.
constexpr float ChosenPriceScale = 1.12f;

}  // namespace

// Only "note_caption" is bound as optional, which is why _noteCaption is tested before use and the
// other members are not.
void ShopCard::Bind(Binder& bind) {
  bind(_itemName, "name");
  bind(_note, "note");
  bind.Optional(_noteCaption, "note_caption");
  bind(_itemImage, "picture");
  bind(_iconAnchor, "lift");
  bind(_costAnchor, "cost");
  bind(_priceText, "cost/amount");
  bind(_priceSprite, "cost/icon");
  bind(_lock, "lock");
  bind(_lockText, "lock/reason");
  bind(_notiIcon, "alert");
  bind(_choiceButton, "button_choice");
  bind(_choice, "choice");
}

Node& ShopCard::Picture() const { return _itemImage->GetNode(); }

void ShopCard::Show(std::string id, std::string name, const Sprite* picture) {
  GetNode().Name = std::move(id);
  _itemName->SetText(std::move(name));
  _itemImage->SetSprite(picture);
  _iconAnchor->SetOffset(Vec2(0));
  SetNote("");
  SetPrice(LocalizationUtils::GetCommon("Select"));
  SetLock("");
  SetNotification(false);
}

void ShopCard::SetNote(std::string text) {
  // This must come before the move below, after which the text can no longer be relied on to tell
  // whether it was empty.
  if (_noteCaption) _noteCaption->SetActive(!text.empty());
  _note->SetText(std::move(text));
}

// Without an icon the sprite is hidden, which leaves the text alone on the foot of the card.
void ShopCard::SetPrice(std::string text, const Sprite* icon) {
  _priceText->SetText(std::move(text));
  _priceSprite->SetSprite(icon);
  _priceSprite->SetActive(icon != nullptr);
}

void ShopCard::SetPrice(const Resource& cost) {
  SetPrice(std::to_string(cost.resourceNumber), SpriteUtils::GetResourceSprite(cost));
}

void ShopCard::SetLock(std::string reason) {
  // Read before the reason is moved into the label.
  const bool isLocked = !reason.empty();
  _lockText->SetText(std::move(reason));
  _lock->SetActive(isLocked);
  // The lock and the cost take turns: a locked card shows its reason and no price.
  _costAnchor->SetActive(!isLocked);
  UiExtension::SetGrayScaleMaterial(*_itemImage, !isLocked);
}

void ShopCard::ShowChoiceButton(bool isShow) {
  _choiceButton->SetActive(isShow);
  _costAnchor->SetLocalScale(isShow ? ChosenPriceScale : 1);
  // Ends a slide still under way, so that quick changes of selection do not leave two tweens
  // pulling at the same anchor.
  _lift.Kill();
  // OutBack runs slightly past its target and then settles, so the picture briefly rises above
  // LiftHeight.
  _lift = _iconAnchor->SlideTo({0, isShow ? LiftHeight : 0}, LiftSeconds).Eased(Ease::OutBack);
}

void ShopCard::StartPlacing(int buildingType, ConstructionSource source) {
  VodeMessenger::Publish(Signals::SelectBuildingItemUi, {buildingType, source});
  // The argument keeps the main screen's controls out of the way.
  GetNode().GetInParents<GameModal>()->Close({false}).Forget();
}

bool ShopCard::CanAfford(const Resource& cost) {
  // With a cost of 50 and 30 owned, 20 is missing: that is toasted and the answer is false. With
  // 50 owned, 0 is missing and the answer is true without a toast. Nothing is deducted here.
  const int64_t missing = cost.resourceNumber - PlayerResourceUtils::GetResourceNumber(cost);
  if (missing > 0) ToastUtils::Show(missing, cost.resourceId);
  return missing <= 0;
}

}  // namespace Game::Scripts::UI
