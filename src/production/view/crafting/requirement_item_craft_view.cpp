/*
 * Fills one ingredient cell with a picture, a count of held over needed and a find mark, and
 * passes a tap on to the callback it was given. Initialize stores the ingredient first, since the
 * number, the mark and the tap are all worked out from those stored fields. An item update redraws
 * the count until the cell is disabled, which drops the subscription.
 */
#include "production/view/crafting/requirement_item_craft_view.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/item_craft_view.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Craft {

namespace {

// Its picture is a question mark.
constexpr int UnknownItem = -1;

}  // namespace

void RequirementItemCraftView::Bind(Binder& bind) {
  bind(_buttonFind);
  bind(_imageItem, "icon");
  bind(_textNumber, "amount");
  bind(_glassFind, "find");
  bind(_rectButtonFind, "hand_target");
}

void RequirementItemCraftView::OnCreate() { AddListener(_buttonFind, this, &RequirementItemCraftView::OnClickFind); }

void RequirementItemCraftView::Initialize(const Resource& resource, bool isEnoughLevel, FindCallback onClickFind) {
  _resource = resource;
  _isEnoughLevel = isEnoughLevel;
  _onClickFind = std::move(onClickFind);
  _imageItem->SetSprite(SpriteUtils::GetResourceSprite(isEnoughLevel ? resource : Resource::Item(UnknownItem, 0)));
  ShowNumber();
  if (!isEnoughLevel) return;
  TutorialManager::DefineButton(TutorialKey::WithId(TutorialKey::BUTTON_FIND_CRAFTING_RESOURCE, resource.resourceId),
                                GetRect());
  // Listening starts only once the recipe's level is reached, because the text of a locked one
  // stays "?/?" whatever the player holds.
  _onItemDataUpdate.On(Signals::DataItemUpdated, [this](const Resource& changed) {
    if (changed == _resource) ShowNumber();
  });
}

// With 3 held of 5 needed this is true, with 5 of 5 it is false. Below the recipe's level it is
// false whatever is held, so a locked cell shows no find mark and ignores a tap.
bool RequirementItemCraftView::IsLackResource() const {
  return _isEnoughLevel && PlayerResourceUtils::GetResourceNumber(_resource) < _resource.resourceNumber;
}

void RequirementItemCraftView::ShowNumber() {
  const int64_t owned = PlayerResourceUtils::GetResourceNumber(_resource);
  _textNumber->SetText(_isEnoughLevel ? TextUtils::GetTextQuantityOverRequire(owned, _resource.resourceNumber) : "?/?");
  _glassFind->SetActive(IsLackResource());
}

void RequirementItemCraftView::OnClickFind() {
  // A copy, because finding may show another recipe in this cell.
  if (const FindCallback find = _onClickFind; find && IsLackResource()) find(_resource);
}

}  // namespace Game::Scripts::Craft
