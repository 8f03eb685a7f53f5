/*
 * Connects the mail requests to their services on construction. Reading and claiming are
 * registered directly, while fetching goes through a coroutine of its own, since a failed fetch
 * has no result to publish.
 */
#include "services/domain/mail/mail_handler.h"

#include "services/domain/mail/mail_services.h"

namespace Com::Orvan::Vode::VodeMail {

namespace {

Task<> AnswerMailGet() {
  if (const auto result = co_await Singleton::Of<MailService>().GetMail()) VodeMessenger::PublishOutbound(*result);
}

}  // namespace

MailHandler::MailHandler() {
  VodeMessenger::SubscribeInbound<MailGetInbound>(AnswerMailGet);
  VodeMessenger::Answer(Singleton::Of<MailManageService>(), &MailManageService::ReadMail);
  VodeMessenger::Answer(Singleton::Of<MailManageService>(), &MailManageService::ClaimMailReward);
}

}  // namespace Com::Orvan::Vode::VodeMail
