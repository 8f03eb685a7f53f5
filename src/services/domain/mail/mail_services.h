// The mailbox. Each system mail is copied once for each player, who then reads or claims the copy. A mail's document is
// written in one batch with the player, so a crash can neither lose a mail nor pay it twice.
#pragma once

#include <optional>

#include "platform/documents/document_store.h"
#include "services/domain/state/player_mail.h"

namespace Com::Orvan::Vode::VodeMail {

using MailList = std::vector<Shared<PlayerMail>>;

// A fetch that fails is not answered.
struct MailGetInbound : IVodeInbound {};
struct MailGetOutbound : Outbound<MailGetOutbound> {
  MailList Mails;
};

struct MailReadInbound : IVodeInbound {
  std::string MailId;
};
struct MailReadOutbound : Outbound<MailReadOutbound> {};

struct MailClaimInbound : IVodeInbound {
  std::string MailId;
};
struct MailClaimOutbound : Outbound<MailClaimOutbound> {
  std::vector<Resource> ClaimedRewards;
};

// Both fail with a ServiceError, and leave out a document that cannot be read.
class MailFetchService {
 public:
  Task<std::vector<SystemMail>> FetchSystemMail();
  Task<std::vector<PlayerMail>> FetchPlayerMail();
};

class MailService {
 public:
  // Asks the cloud at most twice a minute. When that fails there is no result, and the mailbox stays as it was.
  Task<std::optional<MailGetOutbound>> GetMail();
  // The current player's mailbox as last fetched.
  const MailList& CachedMails() { return Box().Mails; }
  Shared<PlayerMail> GetMail(const std::string& id);
  bool IsHasNewMail();

  void SaveMailState(const Shared<PlayerMail>& mail);

 private:
  struct Mailbox {
    std::string PlayerId;
    MailList Mails;
    // Those made or changed in this run, which hold over whatever a fetch returns.
    OrderedMap<std::string, Shared<PlayerMail>> Written;
    DateTime LastGetMail = ZeroDateTime;
  };

  Mailbox& Box();
  Task<bool> Fetch();
  // Adds the player's copy of a system mail that has not been copied yet.
  void SyncMailWithSystem(const SystemMail& systemMail, Platform::WriteBatch& copies);

  Mailbox _box;
};

class MailManageService {
 public:
  MailReadOutbound ReadMail(const MailReadInbound& request);
  MailClaimOutbound ClaimMailReward(const MailClaimInbound& request);
};

}  // namespace Com::Orvan::Vode::VodeMail
