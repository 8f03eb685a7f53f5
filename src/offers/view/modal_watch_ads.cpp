/*
 * Asks a yes-or-no question whose texts, reward and actions come in one ModalWatchAdsData. Both
 * buttons go through Answer, which closes the modal and passes the action on. Leaving without a
 * button is caught in DidPopExit, and _isAnswered tells the two ways apart.
 */
#include "offers/view/modal_watch_ads.h"

#include "engine/task/scheduler.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ModalWatchAds::Bind(Binder& bind) {
  bind(_buttonYes, "button_yes");
  bind(_buttonNo, "button_no");
  bind(_reward, "reward");
  bind(_imgReward, "reward/icon");
  bind(_txtReward, "reward/amount");
  bind(_txtTitle, "question");
  bind(textContent, "content");
}

void ModalWatchAds::Initialize(const Arguments& args) {
  _data = args.Get<ModalWatchAdsData>(0, {});
  _hidesPlayerInfo = _data.hidePlayerInfo;
  AddListener(_buttonYes, this, [this] { Answer(_data.onYesClick).Forget(); });
  AddListener(_buttonNo, this, [this] { Answer(_data.onNoClick).Forget(); });
  SetupUI();
}

void ModalWatchAds::SetupUI() {
  _txtTitle->SetText(_data.textTitle.empty() ? LocalizationUtils::GetCommon("recommend_ads_title") : _data.textTitle);
  textContent->SetActive(!_data.textContent.empty());
  textContent->SetText(_data.textContent);
  _reward->SetActive(_data.resource.has_value());
  // The reward node is hidden by now, and an empty optional must not be dereferenced below.
  if (!_data.resource) return;
  _imgReward->SetSprite(SpriteUtils::GetResourceSprite(*_data.resource));
  _txtReward->SetText(LocalizationUtils::GetCommon("Count_x", _data.resource->resourceNumber));
}

Task<> ModalWatchAds::Answer(Callback action) {
  // Set before the closing starts, or DidPopExit would post onNoClick on top of the chosen action.
  _isAnswered = true;
  return CloseThen(std::move(action));
}

void ModalWatchAds::WillPopExit(const Arguments&) {
  UiExtension::OnWillPopExit();
  // The signal's value says whether the player info returns too: it is false if this modal was
  // asked to hide it.
  if (_data.showUIOnClose) VodeMessenger::Publish(Signals::ShowUIGamePlay, !_data.hidePlayerInfo);
}

void ModalWatchAds::DidPopExit() {
  if (!_isAnswered && _data.onNoClick) Scheduler::Post(_data.onNoClick);
}

}  // namespace Game::Scripts::UI
