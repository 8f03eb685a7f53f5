// For a modal that has its own use for the back key, which would otherwise just close it.
#pragma once

namespace Game::Scripts {

class BackKeyHandler {
 public:
  virtual void OnBackKey() = 0;

 protected:
  ~BackKeyHandler() = default;
};

}  // namespace Game::Scripts
