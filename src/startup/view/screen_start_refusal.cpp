#include "startup/view/screen_start_refusal.h"

#include <fmt/format.h>

#include "ui/view.h"

namespace Game::Scripts {
namespace {

using Reason = Platform::StartRefusal::Reason;

// The keys of the reason and of the advice.
std::pair<const char*, const char*> TextsOf(Reason reason, bool hasBackup) {
  switch (reason) {
    case Reason::Newer: return {"Refusal_newer", "Refusal_newer_advice"};
    case Reason::ReadOnly: return {"Refusal_read_only", "Refusal_read_only_advice"};
    case Reason::Settings: return {"Refusal_settings", "Refusal_settings_advice"};
    case Reason::InUse: return {"Refusal_in_use", "Refusal_in_use_advice"};
    case Reason::NotAFolder: return {"Refusal_not_a_folder", "Refusal_not_a_folder_advice"};
    case Reason::LinkToNothing: return {"Refusal_link_to_nothing", "Refusal_link_to_nothing_advice"};
    case Reason::TooLong: return {"Refusal_too_long", "Refusal_too_long_advice"};
    case Reason::Damaged:
    case Reason::DamagedSave: break;
  }
  return {"Refusal_damaged", hasBackup ? "Refusal_damaged_advice" : "Refusal_damaged_no_backup_advice"};
}

}  // namespace

void ScreenStartRefusal::Bind(Binder& bind) {
  bind(_title, "title");
  bind(_reason, "reason");
  bind(_advice, "advice");
  bind(_path, "path");
  bind(_buttonBackup, "button_backup");
  bind(_buttonClose, "button_close");
  bind(_backupLabel, "button_backup/label");
}

void ScreenStartRefusal::Show(const Platform::StartRefusal& refusal, std::optional<DateTime> backupTime) {
  const auto [reason, advice] = TextsOf(refusal.Why, backupTime.has_value());
  _title->SetText(LocalizationUtils::GetGameUI("Refusal_title"));
  _reason->SetText(LocalizationUtils::GetGameUI(reason));
  _advice->SetText(LocalizationUtils::GetGameUI(advice));
  // The file's name and the reason as the system gave it, which the player may need to search for.
  _path->SetText(refusal.what());
  _buttonBackup->SetActive(backupTime.has_value());
  if (backupTime) {
    // From the calendar's days and the minutes into the day: a time formatted through the system's clock is taken
    // in nanoseconds, which overflow past 2262, as the clock of a game played with its date far ahead gives.
    const std::chrono::year_month_day date = CalendarDate(*backupTime);
    const auto minutes = std::chrono::floor<std::chrono::minutes>(*backupTime - DateOf(*backupTime)).count();
    _backupLabel->SetText(LocalizationUtils::GetGameUI(
        "Refusal_open_backup",
        TextArguments(fmt::format("{:04}-{:02}-{:02} {:02}:{:02} UTC", static_cast<int>(date.year()),
                                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), minutes / 60,
                                  minutes % 60))));
  }
  _buttonBackup->Clicked.Add([this] {
    if (OnOpenBackup) OnOpenBackup();
  });
  _buttonClose->Clicked.Add([this] {
    if (OnClose) OnClose();
  });
}

}  // namespace Game::Scripts
