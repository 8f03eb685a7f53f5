// Crash collection, and the numbered log of the steps of loading.
#pragma once

#include <string>
#include <string_view>

namespace Com::Orvan::Vode {

class NimbrelCrashlytics {
 public:
  NimbrelCrashlytics();

  static void SetUserId(const std::string& id);
  static void StartLoading();
  static void StopLoading();
  // Does nothing outside the loading phase.
  static void Record(std::string_view message);

 private:
  bool _isStart = false;
  // Counts through the whole run.
  int _step = 0;
};

}  // namespace Com::Orvan::Vode
