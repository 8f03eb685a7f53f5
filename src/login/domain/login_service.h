// Decides which account the game runs on, and loads or creates its player. A login or a switch that does not succeed
// leaves the running player as it was, and writes nothing of the other account.
#pragma once

#include <optional>

#include "startup/domain/messages.h"

namespace Com::Orvan::Vode::Login {

// The view that covers the screen while a provider is asked.
class LoadingOverlay {
 public:
  virtual ~LoadingOverlay() = default;
  virtual Task<> ShowLoading(bool isShow) = 0;
};

class LoginService {
 public:
  // The automatic login falls back to the guest when a provider fails or its account is banned.
  Task<LoginOutbound> Login(LoginInbound request);
  Task<SwitchAccountOutbound> SwitchAccount(SwitchAccountInbound request);

 private:
  Task<LoginOutbound> SwitchTo(int authMethod);
  Task<LoginOutbound> StartLoginFlow(int authMethod);
  Task<LoginOutbound> AuthByService(int authMethod);
  Task<LoginOutbound> EnterAccount(LoginOutbound signedIn);

  // The latest; only one runs at a time.
  std::optional<Task<LoginOutbound>> _switch;
};

}  // namespace Com::Orvan::Vode::Login
