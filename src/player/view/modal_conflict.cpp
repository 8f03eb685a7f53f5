#include "player/view/modal_conflict.h"

#include "gamedata/tables/player_tables.h"
#include "player/domain/messages.h"
#include "player/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts {

void SaveSummaryView::Bind(Binder& bind) {
  bind(_textLevel, "level");
  bind(_slider, "exp");
  bind(_textExp, "exp/label");
  bind(_textEnergy, "energy");
}

void SaveSummaryView::UpdateUI(const Shared<PlayerMoneyInventory>& money) {
  if (!money) return;
  _textLevel->SetNumber(money->Level);
  _textEnergy->SetNumber(money->GetMoney(MoneyType::ENERGY));
  const int64_t exp = money->GetMoney(MoneyType::PLAYER_EXP);
  const auto* next = VodeLoader::GetCsv<Csv::PlayerLevelData>().data.Find(money->Level + 1);
  _slider->SetFill(next ? static_cast<float>(exp) / std::max<int64_t>(next->expRequired, 1) : 1);
  _textExp->SetText(next ? TextUtils::GetTextLimitCap(exp, next->expRequired, 1) : "MAX");
}

void ModalConflict::Bind(Binder& bind) {
  bind(_device, "device");
  bind(_server, "server");
  bind(_buttonDevice, "button_device");
  bind(_buttonServer, "button_server");
}

void ModalConflict::Initialize(const Arguments& args) {
  ClosesOnBack = false;
  _loadResult = MakeShared<PlayerLoadResult>(args.Get(0, PlayerLoadResult()));
  _device->UpdateUI(_loadResult->MoneyResult.SnapshotFromLocal);
  _server->UpdateUI(_loadResult->MoneyResult.SnapshotFromRemote);
  AddListener(_buttonDevice, this, [this] { Select(true); });
  AddListener(_buttonServer, this, [this] { Select(false); });
}

void ModalConflict::Select(bool isSelectDevice) {
  VodeMessenger::PublishInbound(
      Sync::SnapshotSelectInbound{.LoadResult = _loadResult, .IsSelectDevice = isSelectDevice});
  Close().Forget();
}

}  // namespace Game::Scripts
