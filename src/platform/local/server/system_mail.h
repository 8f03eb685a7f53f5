// A mail from the operators to every player, and the rewards that mails and gift codes carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/documents/value.h"

namespace Hearth::Platform {

struct Grant {
  int Type = 0;
  int Id = 0;
  std::int64_t Number = 0;
};

// The list in the form in which the game reads resources.
Value ToValue(const std::vector<Grant>& grants);

// A Text mail shows its content. For the others the game has a text of its own.
enum class MailKind { Text = 0, Welcome = 2000, NewUpdate = 2001, Recoup = 2002, Community = 2003 };

struct SystemMail {
  Value ToDocument() const;

  std::string Id;
  MailKind Kind = MailKind::Text;
  // The text of a Text mail, or the link of a Community one.
  std::string Content;
  std::vector<Grant> Rewards;
  // What a player needs in order to claim it.
  int Level = 0;
  int QuestId = 0;
  std::string Version;
  Engine::DateTime CreatedTime;
};

SystemMail WelcomeMail();

}  // namespace Hearth::Platform
