// The device itself: what it is, whether it is online, and the small stores that outlive a run.
#pragma once

#include <optional>
#include <string>

namespace Hearth::Platform {

struct DeviceInfo {
  std::string Name;
  std::string Id;
  std::string Model;
  std::string OperatingSystem;
  std::string PlatformName;
  std::string AppVersion;  // Decimal numbers joined by dots.
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() const = 0;
  virtual bool IsOnline() const = 0;

  // Steps of the start-up that a phone's shell needs, in their order. A desktop has nothing to do for them.
  virtual void AvoidShellCrash() {}
  virtual void ReportFullyDrawn() {}
  virtual void OptimizeFrameLoop() {}
};

// Key-value entries. A write is read back at once, and is certain to survive the process only after Flush.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> Find(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
  virtual void Flush() = 0;

  // The fallback also stands in for an entry of another type.
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value);
};

// Named texts too large for a preference. A write is whole or absent.
class DeviceFiles {
 public:
  virtual ~DeviceFiles() = default;

  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  virtual void Write(const std::string& name, const std::string& text) = 0;
};

}  // namespace Hearth::Platform
