#include "events/view/event_quests/modal_select_quest_reward.h"

#include "quests/domain/messages.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {
namespace {

constexpr Vec2 FixedViewport{100}, OptionViewport{150};
constexpr float FixedTextSize = 40, OptionTextSize = 50;

std::string NameOf(const Resource& reward) {
  const std::string name = LocalizationUtils::GetResourceName(reward);
  return name.empty() ? LocalizationUtils::GetBuilding(reward.resourceId) : name;
}

}  // namespace

void ModalSelectQuestReward::Bind(Binder& bind) {
  bind(buttonConfirm, "button_confirm");
  bind(anchorDefaultReward, "fixed");
  bind(anchorSelectionReward, "options");
  bind(textSelectedBuildingName, "choice");
}

void ModalSelectQuestReward::Initialize(const Arguments& args) {
  _questId = args.Get<int>(0, 0);
  AddListener(buttonConfirm, this, &ModalSelectQuestReward::OnClickConfirm);
  ShowDefaultReward();
  ShowSelectionReward();
}

void ModalSelectQuestReward::ShowDefaultReward() {
  const auto* rewards = VodeLoader::GetCsv<Csv::QuestRewardData>().GetRewards(_questId);
  if (!rewards) return;
  for (const Resource& reward : *rewards) {
    RentView<RewardItemView>(RewardItemView::Address, *anchorDefaultReward).Init(reward, FixedViewport, FixedTextSize);
  }
}

void ModalSelectQuestReward::ShowSelectionReward() {
  const auto* row = VodeLoader::GetCsv<Csv::QuestRewardBonusData>().data.Find(_questId);
  if (!row) return;
  for (const auto& [id, option] : row->bonusData) {
    auto& view = RentView<SelectionRewardItemView>(SelectionRewardItemView::Address, *anchorSelectionReward);
    view.Init(option.reward, OptionViewport, OptionTextSize);
    view.EnableMarkSelect(false);
    view.SetCallbackSelect(std::bind_front(&ModalSelectQuestReward::OnSelectReward, this, option));
    _selectionRewardItemViews.Replace(id, view);
  }
}

void ModalSelectQuestReward::OnSelectReward(const Csv::QuestRewardBonusData::QuestRewardBonus& option) {
  _selectedDataId = option.rewardBonusId;
  for (const auto& [id, view] : _selectionRewardItemViews) view->EnableMarkSelect(id == _selectedDataId);
  textSelectedBuildingName->SetText(LocalizationUtils::GetGameUI("You_choose_x", NameOf(option.reward)));
}

void ModalSelectQuestReward::OnClickConfirm() {
  if (_selectedDataId == NoChoice) return ToastUtils::Show(LocalizationUtils::GetCommon("Select_a_reward_you_want"));
  VodeMessenger::PublishInbound(
      Vode::Quest::QuestCompleteInbound{.QuestId = _questId, .SelectRewardId = _selectedDataId});
}

}  // namespace Game::Scripts::UI
