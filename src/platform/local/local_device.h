// The device's own services, kept in device.db.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/notifications.h"

namespace Hearth::Platform {

class Database;
class LocalServices;

// A random id without a dot, made when it is first asked for and the same ever after.
std::string StableId(Database& device, const std::string& name);

// Soonest first.
std::vector<Notification> ScheduledNotifications(Database& device);

class LocalDevice final : public Device {
 public:
  explicit LocalDevice(LocalServices& services);

  const DeviceInfo& Info() const override { return _info; }
  bool IsOnline() const override;

 private:
  LocalServices& _services;
  DeviceInfo _info;
};

// Writes straight through, so there is nothing to flush.
class LocalPreferences final : public Preferences {
 public:
  explicit LocalPreferences(Database& device) : _device(device) {}

  std::optional<std::string> Find(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;
  void Flush() override {}

 private:
  Database& _device;
};

class LocalDeviceFiles final : public DeviceFiles {
 public:
  explicit LocalDeviceFiles(Database& device) : _device(device) {}

  std::optional<std::string> Read(const std::string& name) const override;
  void Write(const std::string& name, const std::string& text) override;

 private:
  Database& _device;
};

// Keeps the schedule for `hearth-admin` to list. A desktop shows none of it, so none is ever received or opened.
class LocalNotifications final : public Notifications {
 public:
  explicit LocalNotifications(Database& device) : _device(device) {}

  void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.Id); }
  Engine::Task<bool> RequestPermission() override;
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  void Dismiss(int id) override;
  void DismissAll() override;
  std::optional<Notification> LastOpened() const override { return std::nullopt; }

 private:
  Database& _device;
  std::set<std::string> _channels;
};

}  // namespace Hearth::Platform
