/*
 * Turns rewards and mails into document values, a mail being written as JSON text inside an outer
 * record, and builds the one fixed welcome mail.
 */
#include "platform/local/server/system_mail.h"

#include "foundation/json/json_service.h"

namespace Hearth::Platform {

Value ToValue(const std::vector<Grant>& grants) {
  Value::Array list;
  // The keys are positions as text: a grant of type 0, id 1 and number 50 becomes {"0": 0, "1": 1,
  // "2": 50}.
  for (const Grant& grant : grants) list.push_back(Value::Map{{"0", grant.Type}, {"1", grant.Id}, {"2", grant.Number}});
  return list;
}

Value SystemMail::ToDocument() const {
  // Kind goes out as its number, 2000 for Welcome, so renumbering MailKind changes what is
  // written.
  const Value mail = Value::Map{{"21", Content},
                                {"30", ToValue(Rewards)},
                                {"40", Value::Map{{"1", Level}}},
                                {"41", Value::Map{{"0", QuestId}}},
                                {"42", Value::Map{{"0", Version}}},
                                {"50", static_cast<int>(Kind)},
                                {"51", Id}};
  return Value::Map{{"id", Id},
                    {"mail", Com::Orvan::Vode::Adapter::JsonConverter::JsonService::ToText(mail)},
                    {"environment", "production"},
                    {"createdTime", CreatedTime}};
}

SystemMail WelcomeMail() {
  constexpr Grant Energy{.Type = 0, .Id = 1, .Number = 50};
  constexpr Grant Gems{.Type = 0, .Id = 2, .Number = 10};
  // The id and time are constants, so every call gives the same mail. Level and QuestId keep their
  // default of 0.
  return {.Id = "welcome",
          .Kind = MailKind::Welcome,
          .Rewards = {Energy, Gems},
          .CreatedTime = Engine::MakeDateTime(2024, 1, 1)};
}

}  // namespace Hearth::Platform
