// The ways out of the game: web links, the store's review sheet, and the social network's kit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/task/task.h"

namespace Hearth::Platform {

// True for an http or https address with a host and without spaces or control characters.
bool IsWebLink(std::string_view url);

class Browser {
 public:
  virtual ~Browser() = default;

  // Opens nothing and returns false unless the address is a web link.
  virtual bool Open(const std::string& url) = 0;
};

// Both steps fail with a ServiceError. The store decides whether the sheet really appears.
class InAppReview {
 public:
  virtual ~InAppReview() = default;

  virtual Engine::Task<> Request() = 0;
  virtual Engine::Task<> Launch() = 0;
};

class SocialKit {
 public:
  virtual ~SocialKit() = default;

  virtual bool IsInitialized() const = 0;
  // Ends when the attempt is over; IsInitialized tells how it went.
  virtual Engine::Task<> Initialize() = 0;
  virtual void ActivateApp() = 0;
  virtual void InitializeAdNetwork() = 0;
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
};

}  // namespace Hearth::Platform
