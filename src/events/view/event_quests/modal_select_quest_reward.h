// Lets the player pick a gift's optional reward and claims it. The gift that opened it closes it on success.
#pragma once

#include "gamedata/tables/quest_tables.h"
#include "ui/modals/game_modal.h"
#include "ui/widgets/selection_reward_item_view.h"

namespace Game::Scripts::UI {

class ModalSelectQuestReward : public BackdropModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  static constexpr int NoChoice = -1;

  void Bind(Binder& bind) override;
  void ShowDefaultReward();
  void ShowSelectionReward();
  void OnSelectReward(const Csv::QuestRewardBonusData::QuestRewardBonus& option);
  void OnClickConfirm();

  Ref<Button> buttonConfirm;
  Ref<Node> anchorDefaultReward, anchorSelectionReward;
  Ref<Label> textSelectedBuildingName;
  int _questId = 0;
  int _selectedDataId = NoChoice;
  // By option id.
  OrderedMap<int, Ref<SelectionRewardItemView>> _selectionRewardItemViews;
};

}  // namespace Game::Scripts::UI
