/*
 * Fetches the player's mail from the cloud, keeps it in a mailbox in memory, and lets the player
 * read and claim it. A fetch first turns system mails not yet in the player's log into personal
 * copies, then rebuilds the cached list. Reading and claiming look a mail up in that list, change
 * the shared object and save it through MailService. The mailbox belongs to one player id and is
 * replaced when another player is current.
 */
#include "services/domain/mail/mail_services.h"

#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/cloud/version_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/save_load_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "platform/service_error.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::VodeMail {

namespace {

constexpr auto Environment = "production";
constexpr double FetchIntervalSeconds = 30;

// A mail that cannot be read is left out and logged, so that the others still arrive. It is not copied or written
// meanwhile, so mending it brings it in as it was.
template <class Record>
Task<std::vector<Record>> FetchAll(Platform::Query query) {
  // Only the conversion of a single document is caught below. A failure of the query itself leaves
  // this coroutine, and Fetch handles it.
  const auto documents = co_await Singleton::Of<NimbrelFirestore>().GetQuerySnapshot(query.PassingOverDamaged());
  std::vector<Record> records;
  for (const Platform::DocumentSnapshot& document : documents) {
    try {
      records.push_back(ConvertTo<Record>(document));
    } catch (const ValueError& failure) {
      Log::Error("The mail {} cannot be read: {}", document.Id, failure.what());
    }
  }
  co_return records;
}

// Null is tested before the state is read. A mail already READ passes, so it can still be claimed.
// Callers take any non-zero code as a refusal.
int CheckUnclaimed(const Shared<PlayerMail>& mail) {
  if (!mail) return LogicCode::MAIL_NOT_FOUND;
  return mail->State == MailState::REWARD_CLAIMED ? LogicCode::MAIL_STATE_INVALID : LogicCode::SUCCESS;
}

// The first unmet requirement decides the answer: a player who lacks both the quest and the level
// is told of the quest.
int CheckRequirements(const Mail& mail) {
  using namespace PlayerRequirementUtils;
  if (!IsQuestDone(mail.QuestRequirement.questId)) return LogicCode::QUEST_REQUIREMENT_NOT_FULFILL;
  if (!IsLevelEnough(mail.LevelRequirement.levelNumber)) return LogicCode::PLAYER_LEVEL_NOT_ENOUGH;
  if (!PlayerRequirementUtils::IsVersionHigher(mail.VersionRequirement.version)) return LogicCode::INVALID_GAME_VERSION;
  return LogicCode::SUCCESS;
}

}  // namespace

Task<std::vector<SystemMail>> MailFetchService::FetchSystemMail() {
  auto query = Platform::Query{CollectionName::SYSTEM_MAIL}.WhereEqualTo(MailTag::ENVIRONMENT, Environment);
  if (!Player::Tracking().SystemMailLogs.empty()) {
    query = query.WhereLaterThan(MailTag::CREATED_TIME, TimeConstant::TimeDefaultMin);
  }
  // FetchAll takes the query by value, so the returned task does not depend on this function's
  // local.
  return FetchAll<SystemMail>(query);
}

Task<std::vector<PlayerMail>> MailFetchService::FetchPlayerMail() {
  return FetchAll<PlayerMail>(
      Platform::Query{CollectionName::PLAYER_MAIL}.WhereEqualTo(MailTag::RECEIVE_PLAYER_ID, Player::Id()));
}

Task<std::optional<MailGetOutbound>> MailService::GetMail() {
  if (IsIntervalOver(Box().LastGetMail, TimeManager::ClockTime(), FetchIntervalSeconds)) {
    // Set before the wait, so a request that arrives during the fetch gets the cached list instead
    // of starting a second one. A failed fetch uses up the interval too: after one at 100 s, a
    // request at 110 s is answered from the cache.
    Box().LastGetMail = TimeManager::ClockTime();
    if (!co_await Fetch()) co_return std::nullopt;
  }
  co_return MailGetOutbound{.Mails = CachedMails()};
}

// The result is the cached object itself, not a copy, so a state changed through it shows in the
// mailbox at once. An unknown id gives null.
Shared<PlayerMail> MailService::GetMail(const std::string& id) {
  const MailList& mails = CachedMails();
  const auto found = std::ranges::find_if(mails, [&id](const auto& mail) { return mail->Id == id; });
  return found == mails.end() ? nullptr : *found;
}

bool MailService::IsHasNewMail() {
  return std::ranges::any_of(CachedMails(), [](const auto& mail) { return mail->IsUnread(); });
}

void MailService::SaveMailState(const Shared<PlayerMail>& mail) {
  // Recorded before the save starts, so a fetch that is under way or returns an older state cannot
  // undo the change in the mailbox. The caller does not wait for the save.
  Box().Written.Replace(mail->Id, mail);
  Platform::WriteBatch batch;
  batch.Update({CollectionName::PLAYER_MAIL, mail->Id},
               {{MailTag::STATE, mail->State}, {MailTag::CLAIM_TIME, mail->ClaimTime}});
  Singleton::Of<SnapshotService>().SaveWith(std::move(batch)).Forget();
}

MailService::Mailbox& MailService::Box() {
  // All access goes through here, so a change of account drops the former player's mails, written
  // copies and fetch time together. A reference obtained earlier then shows the new player's box,
  // so take it after any wait, as Fetch does.
  if (_box.PlayerId != Player::Id()) _box = {.PlayerId = Player::Id()};
  return _box;
}

Task<bool> MailService::Fetch() {
  // Copied because the current player can change during the waits below; it is compared once both
  // fetches are done.
  const std::string playerId = Player::Id();
  std::vector<SystemMail> systemMails;
  std::vector<PlayerMail> playerMails;
  try {
    // Both lists are fetched into locals before anything is changed, so a failure of the second
    // leaves the mailbox and the log untouched.
    systemMails = co_await Singleton::Of<MailFetchService>().FetchSystemMail();
    playerMails = co_await Singleton::Of<MailFetchService>().FetchPlayerMail();
  } catch (const Platform::ServiceError& failure) {
    Log::Warning("The mailbox was not fetched: {}", failure.what());
    co_return false;
  }
  // The account may have been switched meanwhile, or be on its way out.
  if (!Singleton::Of<SnapshotService>().CanSave() || playerId != Player::Id()) co_return false;

  // Every copy joins one pass, which writes the whole player.
  Platform::WriteBatch copies;
  // This must come before the list is rebuilt. New copies were made after the player's mails were
  // fetched, so they reach the list only through Written.
  for (const SystemMail& systemMail : systemMails) SyncMailWithSystem(systemMail, copies);
  if (!copies.Writes.empty()) Singleton::Of<SnapshotService>().SaveWith(std::move(copies)).Forget();
  // What this run wrote stands in for its fetched copy, which may predate the write; the modal orders them by time.
  Mailbox& box = Box();
  // If Written holds A and the fetch returns A and B, the list becomes the local A and the fetched
  // B.
  box.Mails = box.Written.Values();
  for (const PlayerMail& mail : playerMails) {
    if (!box.Written.contains(mail.Id)) box.Mails.push_back(MakeShared<PlayerMail>(mail));
  }
  co_return true;
}

void MailService::SyncMailWithSystem(const SystemMail& systemMail, Platform::WriteBatch& copies) {
  std::vector<Tracking::SystemMailLog>& copied = Player::Tracking().SystemMailLogs;
  // The log, not the mailbox, decides whether a mail was copied. It is part of the player's state,
  // and the entry is added along with the copy, so later fetches pass over this mail.
  if (std::ranges::find(copied, systemMail.Id, &Tracking::SystemMailLog::Id) != copied.end()) return;

  const auto mail = MakeShared<PlayerMail>(PlayerMail::FromSystemMail(systemMail));
  copied.push_back({systemMail.Id, systemMail.Environment, mail->CreatedTime});
  Box().Written.Replace(mail->Id, mail);
  Singleton::Of<NimbrelFirestore>().SaveDocument(copies, CollectionName::PLAYER_MAIL, mail->Id, *mail);
}

MailReadOutbound MailManageService::ReadMail(const MailReadInbound& request) {
  const Shared<PlayerMail> mail = Singleton::Of<MailService>().GetMail(request.MailId);
  // Refusing a claimed mail matters here: setting it to READ would erase REWARD_CLAIMED and let
  // the reward be claimed again.
  if (const int code = CheckUnclaimed(mail)) return Refuse<MailReadOutbound>(code);

  mail->State = MailState::READ;
  Singleton::Of<MailService>().SaveMailState(mail);
  return {};
}

// Every check comes before the rewards are added, and the mail is marked only after Add succeeds,
// so a refusal at any step leaves it claimable. The function does not suspend, so no other claim
// on the same thread can run between the grant and the mark.
MailClaimOutbound MailManageService::ClaimMailReward(const MailClaimInbound& request) {
  const Shared<PlayerMail> mail = Singleton::Of<MailService>().GetMail(request.MailId);
  if (const int code = CheckUnclaimed(mail)) return Refuse<MailClaimOutbound>(code);
  const Mail& content = mail->Mail;
  if (const int code = CheckRequirements(content)) return Refuse<MailClaimOutbound>(code);
  // An operator's mail is not held to the tables; it stays unclaimed until it is mended.
  if (const int code = RewardService::ValidateOutsideReward(content.Rewards)) return Refuse<MailClaimOutbound>(code);
  if (const int code =
          Singleton::Of<RewardService>().Add(content.Rewards, content.TrackingSource, content.TrackingSourceId)) {
    return Refuse<MailClaimOutbound>(code);
  }

  // State and time are set before SaveMailState, which copies both into its batch.
  mail->State = MailState::REWARD_CLAIMED;
  mail->ClaimTime = TimeManager::Time();
  Singleton::Of<MailService>().SaveMailState(mail);
  return {.ClaimedRewards = content.Rewards};
}

}  // namespace Com::Orvan::Vode::VodeMail
