// Answers the login and account switch requests.
#pragma once

namespace Com::Orvan::Vode::Login {

class LoginHandler {
 public:
  LoginHandler();
};

}  // namespace Com::Orvan::Vode::Login
