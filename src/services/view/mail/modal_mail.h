// The mailbox as the last fetch left it, newest first. A tap on a letter's button reads it or claims its rewards.
#pragma once

#include <vector>

#include "engine/ui/recycling_list.h"
#include "services/domain/mail/mail_services.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class RewardLayoutGroup;

class ModalMail : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void ShowMails();
  void OnSelect(Shared<VodeMail::PlayerMail> mail);
  void OnClaimed(const VodeMail::MailClaimOutbound& result);
  void Refetch();

  Ref<Node> textNoNewMail;
  Ref<RecyclingList> scroller;
};

}  // namespace Game::Scripts
