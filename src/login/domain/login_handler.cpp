/*
 * Binds both requests to the one shared LoginService, so that they see the same running switch.
 */
#include "login/domain/login_handler.h"

#include "login/domain/login_service.h"

namespace Com::Orvan::Vode::Login {

LoginHandler::LoginHandler() {
  VodeMessenger::Answer(Singleton::Of<LoginService>(), &LoginService::Login);
  VodeMessenger::Answer(Singleton::Of<LoginService>(), &LoginService::SwitchAccount);
}

}  // namespace Com::Orvan::Vode::Login
