/*
 * Runs the rating dialogue in one of two forms, chosen by a remote flag read when it opens. With
 * the flag on, entering a star sets the score that the rate button sends; with it off, the button
 * counts as the best score. The review is published first in both forms, and the score then
 * decides between the store signal and the thanks.
 */
#include "services/view/community/modal_rating.h"

#include "engine/ui/pointer_area.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "services/domain/review/review_service.h"
#include "ui/view.h"
#include "ui/widgets/rating_item_view.h"

namespace Game::Scripts {

using namespace Review;

void ModalRating::Bind(Binder& bind) {
  bind(_rate, "rate");
  bind(_message, "message");
  bind(textPlease, "please");
  bind(stars, "stars");
  // The name is bound twice: above as the node that is shown or hidden whole, here as the list of
  // its stars.
  bind(_items, "stars");
  bind(_buttonLater, "button_later");
  bind(_buttonRate, "button_rate");
}

void ModalRating::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  _fakeRateEnabled = Singleton::Of<NimbrelRemoteConfig>().GetValueAsBool(FirebaseRemoteConfigKey::FAKE_RATE_ENABLED);
  // The argument defaults to asking; OnClickRate passes false to get the thanks. With the flag off
  // it has no effect.
  const bool isAsking = !_fakeRateEnabled || args.Get(0, true);
  _rate->SetActive(isAsking);
  _message->SetActive(!isAsking);
  stars->SetActive(_fakeRateEnabled);
  textPlease->SetText(
      LocalizationUtils::GetGameUI(_fakeRateEnabled ? "Tab_a_star_to_rate" : "We_love_to_hear_your_feedback"));

  for (int index = 0; index < std::ssize(_items); ++index) {
    _items[index]->SetStarIndex(index);
    // Indexes start at 0 and scores at 1: entering index 3 chooses 4, which lights indexes 0 to 3.
    _items[index]->GetNode().Get<PointerArea>()->Entered.Add(*this,
                                                             [this, index](const Touch&) { ChooseStars(index + 1); });
  }
  AddListener(_buttonLater, this, &ModalRating::OnClickLater, Sfx::CloseModal);
  AddListener(_buttonRate, this, &ModalRating::OnClickRate);
}

void ModalRating::ChooseStars(int starNumber) {
  _starNumber = starNumber;
  for (const auto& star : _items) star->SetActiveHighLight(star->StarIndex() < starNumber);
}

Task<> ModalRating::OnClickRate() {
  if (!_fakeRateEnabled) _starNumber = MaxStars;
  // Zero means that no star has been chosen yet, so nothing is sent and the modal stays open.
  if (_starNumber == 0) co_return ToastUtils::Show(LocalizationUtils::GetGameUI("Tab_a_star_to_rate"));

  const bool isBest = _starNumber == MaxStars;
  VodeMessenger::PublishInbound(PlayerReviewInbound{
      .ReviewState = isBest ? ReviewState::REVIEWED : ReviewState::REVIEW_LATER, .StarNumber = _starNumber});
  if (!isBest) co_return co_await UiExtension::PopThenPushModal(ModalKeys::Rating, this, {false});
  // The store signal waits until this modal has closed.
  co_await Close();
  VodeMessenger::Publish(Signals::TriggerReviewStore, true);
}

void ModalRating::OnClickLater() {
  VodeMessenger::PublishInbound(PlayerReviewInbound{.ReviewState = ReviewState::REVIEW_LATER, .StarNumber = 0});
  Close().Forget();
}

}  // namespace Game::Scripts
