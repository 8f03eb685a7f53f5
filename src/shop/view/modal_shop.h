// The shop: one list under a row of tabs. Away from home it sells only what need not be placed there.
#pragma once

#include "shop/view/hint_quest_ui.h"
#include "ui/lists/modal_multi_tabs.h"

namespace Game::Scripts::UI {

class ModalShop : public ModalMultiTabs {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  // A tap on the selected card lets it go.
  void OnSelect(int index, ListCell* cellView) override;

 private:
  void Bind(Binder& bind) override;
  void SetTabName(ButtonTab& button) override;
  void InitListener() override;
  Task<> TutorialReloadBuilding(int buildingId);
  void InitializeTabs(bool isBeingMainMap);
  // Brings it into view. Null when the tab has no such item.
  ListCell* SelectItem(int itemId);

  Ref<HintQuestUi> hintQuestUi;
};

void RegisterShopViews();

}  // namespace Game::Scripts::UI
