// A mail's content, the operators' document that holds it for everybody, and a player's own copy.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode {
// The kernel's reward sources, which the record only stores.
enum class EarnSource;
}  // namespace Com::Orvan::Vode

namespace Com::Orvan::Vode::VodeMail {

namespace MailTag {
inline constexpr auto RECEIVE_PLAYER_ID = "receivePlayerId";
inline constexpr auto STATE = "state";
inline constexpr auto CLAIM_TIME = "claimTime";
inline constexpr auto CREATED_TIME = "createdTime";
inline constexpr auto ENVIRONMENT = "environment";
}  // namespace MailTag

namespace MailState {
inline constexpr int NEW = 0;
inline constexpr int READ = 1;
inline constexpr int REWARD_CLAIMED = 2;
}  // namespace MailState

// A document holds it as one JSON text. The sender, the subject, the values, the metadata and the time requirement are
// only carried along.
struct Mail {
  Mail();
  void Describe(Fields& field);

  int SenderType = 0;
  std::string SenderId;
  std::string SenderName;
  std::string SubjectLocalized;
  // The text of a kind that has none of its own, or a community mail's link.
  std::string ContentLocalized;
  std::vector<std::string> SubjectLocalizedValues;
  std::vector<std::string> ContentLocalizedValues;
  std::vector<Resource> Rewards;
  OrderedMap<std::string, std::string> Metadata;
  Csv::LevelRequirement LevelRequirement;
  Csv::QuestRequirement QuestRequirement;
  Csv::VersionRequirement VersionRequirement;
  Csv::CreatedTimeRequirement CreatedTimeRequirement;
  // Also the mail's kind.
  EarnSource TrackingSource{};
  std::string TrackingSourceId;
};

struct SystemMail {
  void Describe(Fields& field);

  std::string Id;
  VodeMail::Mail Mail;
  std::string Environment;
  DateTime CreatedTime = ZeroDateTime;
};

struct PlayerMail {
  void Describe(Fields& field);

  static PlayerMail FromSystemMail(const SystemMail& systemMail);
  // One with rewards stays unread until they are claimed.
  bool IsUnread() const { return State != (Mail.Rewards.empty() ? MailState::READ : MailState::REWARD_CLAIMED); }
  bool IsShouldDisplay() const;

  std::string Id;
  VodeMail::Mail Mail;
  std::string ReceivePlayerId;
  int State = MailState::NEW;
  DateTime ClaimTime = ZeroDateTime;
  DateTime CreatedTime = ZeroDateTime;
};

}  // namespace Com::Orvan::Vode::VodeMail
