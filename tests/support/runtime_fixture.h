// The base of every test fixture: a virtual clock, a fixed seed, fresh singletons, and no error logged unannounced.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/time/date_time.h"

namespace Hearth::Testing {

class RuntimeFixture : public testing::Test {
 protected:
  static constexpr Engine::DateTime StartTime = Engine::MakeDateTime(2026, 3, 2, 9);

  RuntimeFixture();
  ~RuntimeFixture() override;

  // The errors logged since the last call. Any that a test does not take fail it.
  std::vector<std::string> TakeErrors() { return _log.TakeErrors(); }

  Engine::LogCapture _log;
};

}  // namespace Hearth::Testing
