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

// The game has its own text and icon for each.
enum class MailKind { Welcome = 2000, NewUpdate = 2001, Recoup = 2002, Community = 2003 };

struct SystemMail {
  Value ToDocument() const;

  std::string Id;
  int Kind = static_cast<int>(MailKind::Recoup);
  // The text of a kind that the game does not know, or the link of a community mail.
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
