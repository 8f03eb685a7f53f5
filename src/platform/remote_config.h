// Values that an operator can change without a new build, over defaults that the game installs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/task/task.h"

namespace Hearth::Platform {

using ConfigValue = std::variant<bool, std::int64_t, std::string>;
using ConfigValues = std::map<std::string, ConfigValue>;

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(ConfigValues defaults) = 0;
  // Asks the service unless the values at hand are younger than `cacheSeconds`. They apply only after Activate.
  virtual Engine::Task<> Fetch(int cacheSeconds) = 0;
  virtual void Activate() = 0;

  // An unknown key reads as empty, 0 or false.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual std::int64_t GetLong(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace Hearth::Platform
