#include "services/domain/state/player_mail.h"

#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/uuid.h"
#include "gamedata/sources.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"

namespace Com::Orvan::Vode::VodeMail {

using Adapter::JsonConverter::JsonService;

namespace {

constexpr std::chrono::days DisplayTimeWhenDone{30};

// A requirement is stored as a record of one field.
template <class T>
struct Requirement {
  void Describe(Fields& field) { field(Member, Key); }

  T& Member;
  std::string_view Key;
};

template <class T>
void DescribeRequirement(Fields& field, std::string_view name, T& member, std::string_view key) {
  Requirement<T> requirement{member, key};
  field(requirement, name);
}

void DescribeAsText(Fields& field, Mail& mail) {
  std::string text = field.IsReading() ? std::string() : JsonService::Serialize(mail);
  field(text, "mail");
  if (field.IsReading()) mail = JsonService::Deserialize<Mail>(text);
}

}  // namespace

Mail::Mail() : CreatedTimeRequirement{WallClock::Now()} {}

void Mail::Describe(Fields& field) {
  field(SenderType, "10");
  field(SenderId, "11");
  field(SenderName, "12");
  field(SubjectLocalized, "20");
  field(ContentLocalized, "21");
  field(SubjectLocalizedValues, "22");
  field(ContentLocalizedValues, "23");
  field(Rewards, "30");
  field(Metadata, "31");
  DescribeRequirement(field, "40", LevelRequirement.levelNumber, "1");
  DescribeRequirement(field, "41", QuestRequirement.questId, "0");
  DescribeRequirement(field, "42", VersionRequirement.version, "0");
  DescribeRequirement(field, "43", CreatedTimeRequirement.createdTime, "0");
  field(TrackingSource, "50");
  field(TrackingSourceId, "51");
}

void SystemMail::Describe(Fields& field) {
  field(Id, "id");
  DescribeAsText(field, Mail);
  field(Environment, MailTag::ENVIRONMENT);
  field(CreatedTime, MailTag::CREATED_TIME);
}

void PlayerMail::Describe(Fields& field) {
  field(Id, "id");
  DescribeAsText(field, Mail);
  field(ReceivePlayerId, MailTag::RECEIVE_PLAYER_ID);
  field(State, MailTag::STATE);
  field(ClaimTime, MailTag::CLAIM_TIME);
  field(CreatedTime, MailTag::CREATED_TIME);
}

// A player is given each system mail once, so its copy is named by the two: a run whose draws repeat an earlier run's,
// as a seeded one does after a restart, would otherwise name a copy as it named an earlier one, and write it in that
// one's place.
PlayerMail PlayerMail::FromSystemMail(const SystemMail& systemMail) {
  const DateTime now = TimeManager::Time();
  ::Orvan::Core::Toolkit::PassOverIdDraws();
  return {.Id = ::Orvan::Core::Toolkit::NamedUuid(fmt::format("mail\n{}\n{}", Player::Id(), systemMail.Id)),
          .Mail = systemMail.Mail,
          .ReceivePlayerId = Player::Id(),
          .ClaimTime = now,
          .CreatedTime = now};
}

bool PlayerMail::IsShouldDisplay() const {
  return IsUnread() || TimeManager::Time() - CreatedTime < DisplayTimeWhenDone;
}

}  // namespace Com::Orvan::Vode::VodeMail
