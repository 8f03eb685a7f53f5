/*
 * Shows a stored decoration with its count as the note and, without any check of cost, starts
 * placing it from storage when chosen.
 */
#include "shop/view/storage_item_view.h"

#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/view/shop_card.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void StorageItemView::SetupUI() {
  PlacingCard::ShowBuilding(Card(), "stored", data.Type);
  Card().SetNote(std::to_string(data.Number));
}

void StorageItemView::OnChoice() {
  TutorialManager::PublishTutorial(TutorialEvent::OnClickSelectBuildingInShop, true);
  Card().StartPlacing(data.Type, ConstructionSource::Storage);
}

}  // namespace Game::Scripts::UI
