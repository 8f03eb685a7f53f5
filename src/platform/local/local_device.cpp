/*
 * Keeps the device's ids, preferences, files and notification schedule as rows of the database it
 * is handed. Nearly all calls go straight to SQL, so what they store outlives the run. Two things
 * live only in memory: the device facts, gathered once when LocalDevice is built, and the
 * registered channels, without which Schedule refuses a notification.
 */
#include "platform/local/local_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/random.h"
#include "engine/time/clocks.h"
#include "platform/local/local_services.h"
#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

// The clock's raw tick count, as Schedule stores it in delivery_time, so SQL can compare the two
// directly.
std::int64_t NowInMilliseconds() { return Engine::WallClock::Now().time_since_epoch().count(); }

}  // namespace

// Each name has its own id. The hex is padded with zeros to 16 digits: bits of 255 give
// 00000000000000ff.
std::string StableId(Database& device, const std::string& name) {
  if (auto known = device.SelectOne("SELECT value FROM identities WHERE name = ?", {name})) return *known;
  const std::string id = fmt::format("{:016x}", Engine::Random::Bits());
  device.Execute("INSERT INTO identities VALUES(?, ?)", {name, id});
  return id;
}

std::vector<Notification> ScheduledNotifications(Database& device) {
  std::vector<Notification> scheduled;
  // Times are read back from the tick count that Schedule wrote. The id settles the order of those
  // due at the same moment.
  for (const auto& row :
       device.Select("SELECT id, channel, title, body, delivery_time FROM notifications ORDER BY delivery_time, id")) {
    scheduled.push_back({.Id = std::stoi(row[0]),
                         .Channel = row[1],
                         .Title = row[2],
                         .Body = row[3],
                         .DeliveryTime = Engine::DateTime(Engine::TimeSpan(std::stoll(row[4])))});
  }
  return scheduled;
}

LocalDevice::LocalDevice(LocalServices& services) : _services(services) {
  // Zeroed first, so that the fields read as empty text if uname does not fill them.
  utsname system{};
  uname(&system);
  _info = {.Name = services.Folder.Settings.DeviceName,
           .Id = StableId(services.Folder.OnDevice, "device"),
           .Model = system.machine,
           .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
           .PlatformName = system.sysname,
           .AppVersion = services.AppVersion};
}

// Asks the switch on each call and never the network, so a change of it shows at once.
bool LocalDevice::IsOnline() const { return !_services.Switches.IsOffline; }

std::optional<std::string> LocalPreferences::Find(const std::string& key) const {
  return _device.SelectOne("SELECT value FROM preferences WHERE key = ?", {key});
}

void LocalPreferences::SetString(const std::string& key, const std::string& value) {
  _device.Execute("REPLACE INTO preferences VALUES(?, ?)", {key, value});
}

void LocalPreferences::Remove(const std::string& key) {
  _device.Execute("DELETE FROM preferences WHERE key = ?", {key});
}

std::optional<std::string> LocalDeviceFiles::Read(const std::string& name) const {
  return _device.SelectOne("SELECT body FROM files WHERE name = ?", {name});
}

void LocalDeviceFiles::Write(const std::string& name, const std::string& text) {
  _device.Execute("REPLACE INTO files VALUES(?, ?)", {name, text});
}

Engine::Task<bool> LocalNotifications::RequestPermission() {
  co_await Engine::NextFrame();
  co_return true;
}

void LocalNotifications::Schedule(const Notification& notification) {
  // Checked before the write, so a refused notification leaves no row. Channels have to be
  // registered anew in each run, though earlier notifications are still in the table.
  if (!_channels.contains(notification.Channel)) throw ServiceError("No notification channel " + notification.Channel);
  // The values go in by the table's column order, with the time second, unlike in the SELECT
  // above.
  _device.Execute("REPLACE INTO notifications VALUES(?, ?, ?, ?, ?)",
                  {notification.Id, notification.DeliveryTime.time_since_epoch().count(), notification.Channel,
                   notification.Title, notification.Body});
}

void LocalNotifications::Cancel(int id) { _device.Execute("DELETE FROM notifications WHERE id = ?", {id}); }

void LocalNotifications::CancelAll() { _device.Execute("DELETE FROM notifications"); }

// Removes only what is already due: with a delivery time of 5000, a call at 4000 leaves the row
// and one at 5000 deletes it. Cancel deletes it either way.
void LocalNotifications::Dismiss(int id) {
  _device.Execute("DELETE FROM notifications WHERE id = ? AND delivery_time <= ?", {id, NowInMilliseconds()});
}

void LocalNotifications::DismissAll() {
  _device.Execute("DELETE FROM notifications WHERE delivery_time <= ?", {NowInMilliseconds()});
}

}  // namespace Hearth::Platform
