// The interface kit and the generic popups, filled with samples.
#include "commands.h"
#include "engine/ui/recycling_list.h"
#include "ui/lists/button_tab.h"
#include "ui/lists/modal_multi_tabs.h"
#include "ui/lists/page_dot_view.h"
#include "ui/overlays/activity_loading.h"
#include "ui/signals.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;

constexpr int SampleRows = 1000;
constexpr int SampleDots = 5;
constexpr int SamplePrice = 12;
constexpr int SampleSeconds = 120;

std::vector<Resource> SampleRewards() {
  return {Resource::Money(MoneyType::GEM, 5), Resource::Money(MoneyType::ENERGY, 20),
          Resource::Money(MoneyType::PLAYER_EXP, 1500)};
}

void OpenGallery() {
  UiExtension::OpenModalAbove("modal_kit").Forget();
  // Relies on the modal being on top as soon as OpenModalAbove returns, although its result is
  // dropped; a modal that came up later would leave the wrong node here, or none.
  const Node& gallery = UiManager::Instance().AboveModals().Top()->GetNode();
  // The callback writes the whole text for its row each time, since a cell may have shown another
  // row before: row 0 reads `Row 0.`
  gallery.GetInChildren<RecyclingList>()->Show<ListCell>("kit_row", SampleRows, [](ListCell& cell, int row) {
    cell.GetNode().GetInChildren<Label>()->SetText(fmt::format("Row {}.", row));
  });
  gallery.GetInChildren<PageDotView>()->SetupData(SampleDots, 1);
  ButtonTab& tab = *gallery.GetInChildren<ButtonTab>();
  tab.SetName(LocalizationUtils::GetCommon("Rewards"));
  tab.SetActiveName(true);
  tab.SetNotification(true);
  gallery.Find("boost_up/badge")->SetActive(true);
  for (Node* price : {gallery.Find("price/amount"), gallery.Find("time"), gallery.Find("origin")})
    price->Get<Label>()->SetNumber(SamplePrice);
}

}  // namespace

void AddKitCommands(Runner& runner) {
  const std::map<std::string, std::function<void()>> samples{
      {"kit", OpenGallery},
      {"gem", [] { UiExtension::OpenModalConfirmGem(SamplePrice, SamplePrice, ConfirmSpendGem::BuyItem, {}); }},
      {"speed-up", [] { UiExtension::OpenModalSpeedUp(SamplePrice, SamplePrice, SampleSeconds, {}, [] {}); }},
      {"reward", [] { UiExtension::OpenModalReward(SampleRewards()); }},
      {"loading", [] { UiManager::Instance().Activities().Show(ActivityLoading::Address); }},
      {"toast", [] { ToastUtils::ShowLogicCode(LogicCode::ITEM_INVENTORY_FULL); }},
      {"gift",
       [] {
         // Published as a signal rather than opened by a call, so what appears depends on who
         // listens.
         VodeMessenger::Publish(Signals::ShowRewardPanel, {UiManager::Instance().Root().GetNode(), SampleRewards()});
       }},
  };
  // The samples are copied into the command, since the local map ends with this function; the
  // runner is held by reference and must outlive the command.
  runner.Commands["sample"] = [&runner, samples](Words& words) {
    const auto sample = samples.find(words.Next("a sample's name"));
    // An unknown name fails before anything is opened.
    if (sample == samples.end()) throw Failure("there is no such sample");
    sample->second();
    // One step, so that the sample has had a frame before the next line of the script.
    runner.Step();
  };
}

}  // namespace Hearth::Scenario
