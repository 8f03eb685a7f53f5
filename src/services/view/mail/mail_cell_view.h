// A letter in the mailbox, with the button that reads it or claims its rewards.
#pragma once

#include <vector>
#include "engine/ui/recycling_list.h"
#include "services/domain/mail/mail_services.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class RewardLayoutGroup;

class MailCellView : public ListCell {
 public:
  void SetData(const VodeMail::PlayerMail& mail, Callback onClick);

 private:
  void Bind(Binder& bind) override;

  Ref<Button> buttonAction;
  Ref<Label> textAction, mailContent;
  Ref<Image> imageMailIcon;
  Ref<RewardLayoutGroup> rewardLayout;
};

}  // namespace Game::Scripts
