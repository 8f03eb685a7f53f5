// Answers the mailbox requests.
#pragma once

namespace Com::Orvan::Vode::VodeMail {

class MailHandler {
 public:
  MailHandler();
};

}  // namespace Com::Orvan::Vode::VodeMail
