/*
 * Draws the mailbox from the mail service's cached letters and turns a tap into a read or claim
 * request. A read letter or a successful claim leads to Refetch, and the answer to that fetch
 * redraws the list and updates the notification. Cells are recycled, so SetData has to set afresh
 * whatever depends on the letter.
 */
#include "services/view/mail/modal_mail.h"

#include <algorithm>

#include "gamedata/sources.h"
#include "services/domain/analytics/button_tracker.h"
#include "services/domain/community/community_utils.h"
#include "services/view/mail/mail_cell_view.h"
#include "services/view/mail/reward_layout_group.h"
#include "ui/view.h"

namespace Game::Scripts {

using namespace VodeMail;

namespace {

// Such a letter leads to the community: its button stays after reading and says View even if it
// has rewards, and its localized content is handed to the opener instead of being shown.
bool IsCommunityMail(const PlayerMail& mail) { return mail.Mail.TrackingSource == EarnSource::MailMiniGameCommunity; }

std::string ContentOf(const PlayerMail& mail) {
  using LocalizationUtils::GetGameUI;
  switch (mail.Mail.TrackingSource) {
    case EarnSource::MailWelcome: return GetGameUI("Mail_content_welcome");
    case EarnSource::MailNewUpdate:
      // The version is named only while the letter is new; in any other state the general text is
      // used.
      return mail.State == MailState::NEW
                 ? GetGameUI("Mail_content_new_version_x", mail.Mail.VersionRequirement.version)
                 : GetGameUI("Mail_content_game_update");
    case EarnSource::MailRecoup: return GetGameUI("Mail_content_recoup");
    case EarnSource::MailMiniGameCommunity: return GetGameUI("Mail_content_mini_game_community");
    default: return mail.Mail.ContentLocalized;
  }
}

}  // namespace

void MailCellView::Bind(Binder& bind) {
  bind(imageMailIcon, "icon");
  bind(mailContent, "content");
  bind(rewardLayout, "rewards");
  bind(buttonAction, "button_action");
  bind(textAction, "button_action/label");
}

void MailCellView::SetData(const PlayerMail& mail, Callback onClick) {
  imageMailIcon->SetSprite(SpriteUtils::GetIconMail(static_cast<int>(mail.Mail.TrackingSource)));
  mailContent->SetText(ContentOf(mail));
  rewardLayout->ShowReward(mail.Mail.Rewards, mail.State == MailState::REWARD_CLAIMED);

  const bool isClaim = !IsCommunityMail(mail) && !mail.Mail.Rewards.empty();
  // An unread letter without rewards gets a View button and loses it once read; a community letter
  // keeps its button.
  buttonAction->SetActive(IsCommunityMail(mail) || mail.IsUnread());
  textAction->SetText(LocalizationUtils::GetGameUI(isClaim ? "Claim" : "View"));
  // The cell may have shown another letter before, whose listener would otherwise still act on a
  // tap.
  UiExtension::RemoveAllListeners(buttonAction);
  AddListener(buttonAction, this, std::move(onClick));
}

void ModalMail::Bind(Binder& bind) {
  bind(scroller, "mails");
  bind(textNoNewMail, "text_no_mail");
}

void ModalMail::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  _subscriptions.On<MailReadOutbound>(this, &ModalMail::Refetch);
  _subscriptions.On<MailClaimOutbound>(this, &ModalMail::OnClaimed);
  _subscriptions.On<MailGetOutbound>([this] {
    ShowMails();
    VodeMessenger::Publish(Signals::UpdateNotification, false);
  });
  ShowMails();
}

void ModalMail::ShowMails() {
  auto mails = Singleton::Of<MailService>().CachedMails();
  // Letters created at the same time keep the order the service gave them.
  std::ranges::stable_sort(mails, std::greater(), [](const auto& mail) { return mail->CreatedTime; });
  textNoNewMail->SetActive(mails.empty());
  // Kept and put back around Show, so that a redraw leaves the player at the same place in the
  // list.
  const float position = scroller->Position();
  // The closure owns its copy of the sorted pointers, because cells are also filled after this
  // method has returned.
  scroller->Show<MailCellView>("mail_item", mails.size(), [this, mails](MailCellView& cell, int index) {
    cell.SetData(*mails[index], [this, mail = mails[index]] { OnSelect(mail); });
  });
  scroller->SetPosition(position);
}

// Taken by value, so the letter outlives any change that a handler of the message makes to the
// cache or the cells.
void ModalMail::OnSelect(Shared<PlayerMail> mail) {
  if (mail->IsUnread() && mail->Mail.Rewards.empty()) {
    VodeMessenger::PublishInbound(MailReadInbound{.MailId = mail->Id});
  } else if (mail->IsUnread()) {
    VodeMessenger::PublishInbound(MailClaimInbound{.MailId = mail->Id});
  }
  if (!IsCommunityMail(*mail)) return;
  CommunityUtils::OpenFacebookCommunity(mail->Mail.ContentLocalized);
  FirebaseButtonTracker::LogSocialClick();
}

void ModalMail::OnClaimed(const MailClaimOutbound& result) {
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
  UiExtension::OpenModalReward(result.ClaimedRewards, false, true).Forget();
  Refetch();
}

void ModalMail::Refetch() {
  VodeMessenger::PublishInbound(MailGetInbound());
  // The cells share the letters themselves, so refilling them shows a state changed in place even
  // before the fetch answers.
  scroller->RefreshCells();
}

}  // namespace Game::Scripts
