/*
 * Gives each test the same clock, random seed and empty tables, then drops the singletons and
 * fails the test on errors left untaken.
 */
#include "support/runtime_fixture.h"

#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/time/clocks.h"
#include "support/tables.h"

namespace Hearth::Testing {

using namespace Engine;

RuntimeFixture::RuntimeFixture() {
  Log::SetConsoleLevel(LogLevel::Off);
  WallClock::Set(StartTime);
  Random::Seed(1);
  ClearTables();
}

RuntimeFixture::~RuntimeFixture() {
  // Goes first, so that errors logged while the singletons are torn down are checked too.
  Singleton::Reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

}  // namespace Hearth::Testing
