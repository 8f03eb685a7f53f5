// The short form of the fuzz runs: the same targets, over a fixed series of damaged samples. The sanitizers judge.
#include <gtest/gtest.h>

#include <random>

#include "fuzz_targets.h"
#include "platform/documents/collection_name.h"

namespace Hearth::Testing {
namespace {

constexpr const char* Oddities[] = {"-1",    "0",    "2147483647", "-2147483648", "9223372036854775807",
                                    "1e308", "null", "\"\"",       "[]",          "-9223372036854775808"};

// Mostly an odd value in a number's place, which gets past the parser; otherwise a changed byte or a cut.
std::string Damage(std::string text, std::mt19937& chance) {
  constexpr auto Digits = "0123456789";
  const size_t at = chance() % text.size();
  const size_t number = text.find_first_of(Digits, text.find_first_not_of(Digits, at));
  if (number != text.npos && chance() % 4 > 0) {
    return text.replace(number, text.find_first_not_of(Digits, number) - number,
                        Oddities[chance() % std::size(Oddities)]);
  }
  if (chance() % 4 == 0) return text.substr(0, at);
  text[at] = static_cast<char>(chance());
  return text;
}

// How many damaged samples the target refused.
int Refusals(const std::string& name, int roundsPerSample) {
  const FuzzTarget& target = FuzzTargets().at(name);
  std::mt19937 chance(1);
  int refusals = 0;
  for (const std::string& sample : target.Samples()) {
    EXPECT_TRUE(target.Feed(sample)) << sample;
    for (int round = 0; round < roundsPerSample; ++round) refusals += !target.Feed(Damage(sample, chance));
  }
  return refusals;
}

void Fuzz(const std::string& name, int roundsPerSample) { EXPECT_GT(Refusals(name, roundsPerSample), 0); }

TEST(FuzzTest, SavedDocuments) { Fuzz("saves", 3); }

// A save that lacks one of its documents is refused, but for the segment alone, which holds nothing that the player
// earned: that save loads, with a segment decided anew, and plays and saves.
TEST(FuzzTest, AnyDocumentMayBeMissing) {
  const FuzzTarget& saves = FuzzTargets().at("saves");
  for (const std::string& sample : saves.Samples()) {
    const std::string collection = sample.substr(0, sample.find('\n'));
    EXPECT_EQ(saves.Feed(collection + '\n'), collection == Platform::CollectionName::PLAYER_SEGMENT) << collection;
  }
}

TEST(FuzzTest, ABuildingAtTheEndOfTheNumbersIsRefused) {
  const auto feed = FuzzTargets().at("islands").Feed;
  std::string island = FuzzTargets().at("islands").Samples().front();
  constexpr std::string_view Position = R"("2":2,"3":2)";
  ASSERT_NE(island.find(Position), island.npos) << island;
  EXPECT_FALSE(feed(island.replace(island.find(Position), Position.size(), R"("2":2147483647,"3":2)")));
}

TEST(FuzzTest, AGiftThatWouldOverflowABalanceIsRefused) {
  const FuzzTarget& replies = FuzzTargets().at("replies");
  std::string gift = replies.Samples().at(1);
  EXPECT_FALSE(replies.Feed(gift.replace(gift.find("50"), 2, "9223372036854775807")));
}

TEST(FuzzTest, IslandTexts) { Fuzz("islands", 500); }
TEST(FuzzTest, BackendReplies) { Fuzz("replies", 12); }
TEST(FuzzTest, Mails) { Fuzz("mails", 12); }
TEST(FuzzTest, EventSchedules) { Fuzz("schedules", 12); }
TEST(FuzzTest, RankingBoards) { Fuzz("boards", 12); }
TEST(FuzzTest, BackendRequests) { Fuzz("requests", 50); }
// Read whole and in pieces alike, within the limits.
TEST(FuzzTest, RequestFraming) { Fuzz("framing", 300); }
// A damaged offline write is set aside, and the game still starts.
TEST(FuzzTest, OfflineWrites) { EXPECT_EQ(Refusals("batches", 12), 0); }
TEST(FuzzTest, Settings) { Fuzz("settings", 12); }
TEST(FuzzTest, PlayersPlacements) { Fuzz("placements", 12); }
TEST(FuzzTest, UnfinishedPayments) { Fuzz("payments", 12); }
// A damaged guest id or link to an account still finds the player.
TEST(FuzzTest, SignInRows) { EXPECT_EQ(Refusals("accounts", 12), 0); }

}  // namespace
}  // namespace Hearth::Testing
