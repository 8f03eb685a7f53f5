/*
 * Turns one ModalConfirmData into one of three layouts: a yes-or-no question, a gem payment with
 * its price, or a notice with a single button. Initialize stores the data before it wires the
 * buttons, whose handlers read the callbacks from it when clicked, and SetupUI then picks the
 * layout.
 */
#include "ui/modals/modal_confirm.h"

#include "kernel/domain/state/player.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts {

void ModalConfirm::Bind(Binder& bind) {
  bind(_title, "title");
  bind(_content, "content");
  bind(_buttonYes, "button_yes");
  bind(_buttonNo, "button_no");
  bind(_textYes, "button_yes/label");
  bind(_textNo, "button_no/label");
  bind(_price, "price");
  bind(_boostUpIcon, "boost_up");
  bind(_disableToggle, "ask_again");
}

void ModalConfirm::Initialize(const Arguments& args) {
  _data = args.Get<ModalConfirmData>(0, {});
  _disableBlurOnClose = _data.disableBlurOnClose;
  _disablePlayerInfo = _data.disablePlayerInfo;
  AddListener(_buttonYes, this, [this] { CloseThen(_data.onYesClick); });
  AddListener(_buttonNo, this, [this] { CloseThen(_data.onNoClick); });
  _disableToggle->Changed.Add(*this, &ModalConfirm::DisableGemWarning);
  SetupUI();
}

void ModalConfirm::SetupUI() {
  // SpendGem counts as a payment only with a cost; without one both flags stay false, and the
  // popup shows as a notice with Try_again alone.
  const bool isPayment = _data.confirmType == ConfirmType::SpendGem && _data.cost;
  const bool isQuestion = isPayment || _data.confirmType == ConfirmType::YesNo;
  // Dismissing a retry would strand whatever waits for it.
  ClosesOnBack = isQuestion || !_data.onYesClick;

  _title->SetKey(isQuestion ? "common/Confirm" : "common/Notice");
  _content->SetText(_data.content);
  _buttonNo->SetActive(isQuestion);
  _textNo->SetKey(isPayment ? "common/Cancel" : "common/No");
  _textYes->SetActive(!isPayment);
  _textYes->SetKey(isQuestion ? "common/Yes" : "common/Try_again");
  _price->SetActive(isPayment);
  _disableToggle->SetActive(isPayment && _data.showAskAgainCheckbox);
  // Past here isPayment holds, so cost has a value and can be dereferenced.
  if (!isPayment) return;
  _price->Set(*_data.cost);
  _boostUpIcon->SetupUI(_data.originCost, _data.cost->resourceNumber);
}

// Saves at each change of the toggle, so the setting stands even if the player then answers No.
void ModalConfirm::DisableGemWarning(bool isOn) {
  Player::Setting().IsDisableGemWarning = isOn;
  Player::Setting().SaveSettings();
}

}  // namespace Game::Scripts
