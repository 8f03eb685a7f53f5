/*
 * Checks what the local server makes up by itself, such as the event schedule, ranking rivals and
 * segment peers, and then the operator's commands that work on the same data. The simulation tests
 * set the clock or pass a time, and compare what comes out at different moments. The Admin tests
 * go through Run, which hands RunAdmin the open services and two fresh outputs, and then look at
 * the exit code, the text and the stored records. Rewards are checked against game tables, so
 * these are given before a command that names one.
 */
#include <sstream>

#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "platform/local/admin.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/simulated_players.h"
#include "platform/notifications.h"
#include "support/services_fixture.h"
#include "support/tables.h"

namespace Hearth::Platform {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using testing::HasSubstr;

using ServerSide = Testing::ServicesFixture;

TEST_F(ServerSide, ThirtyDaysOfScheduleAlwaysHaveOneOpenEventAndStableSeasons) {
  Testing::GivenTable<Com::Orvan::Vode::Csv::EventConfig>("eventType\n7\n3\n9");
  // The first event seen for each season. try_emplace keeps it, so a later reading that moves or
  // changes that season fails the comparison.
  std::map<int64_t, Value> bySeason;
  for (DateTime hour = DateOf(StartTime); hour < StartTime + std::chrono::days(30); hour += 6h) {
    // Both sides of each step, since an event ends 1 ms before a midnight: the last moment of one
    // event and the first of the next must each have one open.
    for (const DateTime now : {hour - 1ms, hour}) {
      WallClock::Set(now);
      const Value schedule = _services->Documents.Read({"server_admin", "event"}).value();
      std::multiset<int64_t> types;
      int open = 0;
      for (const auto& [key, event] : schedule.At("event_list").AsMap()) {
        const DateTime start = event.At("start").AsTimestamp();
        const DateTime end = event.At("end").AsTimestamp();
        types.insert(event.At("type").AsInteger());
        // Both ends count as open, as the end is the event's last millisecond; hence the 1 ms
        // added below to make 72 hours.
        open += start <= now && now <= end;
        EXPECT_EQ(start, DateOf(start));
        EXPECT_EQ(end + 1ms - start, 72h);
        EXPECT_GE(end, now);
        EXPECT_EQ(bySeason.try_emplace(event.At("season").AsInteger(), event).first->second, event);
      }
      ASSERT_EQ(open, 1) << ToIso8601(now);
      // The multiset sorts the types, so this asks for each type of the table exactly once, in
      // whatever order the schedule lists them.
      ASSERT_THAT(types, testing::ElementsAre(3, 7, 9));
    }
  }
  // Thirty days hold ten events of three days, and the last schedule lists two more that are still
  // ahead.
  EXPECT_GE(bySeason.size(), 12);
}

TEST_F(ServerSide, RivalsGainWithTimeAndTierAndFreezeAtTheEnd) {
  const DateTime end = StartTime + 70h;
  // Plans a new board on each call. The comparisons below rest on the same id and times giving the
  // same rivals again.
  const auto entriesAt = [&](DateTime now, int tier) {
    Value board = Value::Map{{"id", "b"}, {"eventType", 1}, {"eventRanking", Value::Map{}}, {"createdTime", StartTime}};
    PlanRivals(board, {tier, StartTime - 2h, end});
    AddRivals(board, now);
    return board.At("eventRanking");
  };
  const auto pointsAt = [&](DateTime now, int tier) {
    return entriesAt(now, tier).At("rival-15").At("point").AsInteger();
  };
  EXPECT_LT(pointsAt(StartTime, 1), pointsAt(StartTime + 24h, 1));
  EXPECT_LT(pointsAt(StartTime + 24h, 1), pointsAt(StartTime + 24h, 3));
  // Entries are compared whole, so nothing about a rival may change once the event is over.
  EXPECT_EQ(entriesAt(end, 1), entriesAt(end + 500h, 1));

  std::set<std::string> names;
  const Value entries = entriesAt(end, 1);
  for (const auto& [id, entry] : entries.AsMap()) {
    // insert reports false for a name that is already there, so two rivals may not share one.
    EXPECT_TRUE(names.insert(entry.At("player_name").AsText()).second);
    // In seconds: from 70 hours, the board's creation to the end, up to 72 hours, the whole event,
    // which began 2 hours before the board.
    EXPECT_THAT(entry.At("delta_time").AsInteger(), testing::AllOf(testing::Ge(70 * 3600), testing::Le(72 * 3600)));
  }
}

// A tier is stored by the server but can be edited, and it scales points that become integers.
TEST_F(ServerSide, AStoredTierOutOfRangeCountsAsTheNearestOne) {
  const auto pointsWith = [](Value tier) {
    Value board = Value::Map{{"id", "b"}, {"eventType", 1}, {"eventRanking", Value::Map{}}, {"createdTime", StartTime}};
    PlanRivals(board, {100, StartTime - 2h, StartTime + 70h});
    // The plan is stored in the board itself, so the edited one has to be set back before
    // AddRivals reads it.
    Value plan = board.At("simulation");
    plan.Set("tier", std::move(tier));
    board.Set("simulation", std::move(plan));
    AddRivals(board, StartTime + 24h);
    return board.At("eventRanking").At("rival-15").At("point").AsInteger();
  };
  // Finite, but points scaled by it would not fit an integer, and C++ leaves such a conversion
  // undefined.
  EXPECT_EQ(pointsWith(1e308), pointsWith(int64_t{100}));
  EXPECT_EQ(pointsWith(-1e308), pointsWith(int64_t{0}));
  // NaN compares false with every number, so a plain comparison with the limits would let it
  // through.
  EXPECT_EQ(pointsWith(std::nan("")), pointsWith(int64_t{0}));
}

TEST_F(ServerSide, SegmentPeersPutEveryGroupWithinReachOfAnAdvertsRevenue) {
  std::vector<double> values;
  for (const auto& peer : _services->Documents.Find(Query{"player_segment"}.WhereEqualTo("country_code", "US"))) {
    values.push_back(peer.Data.At("ad_ecpm").AsDouble());
  }
  // Highest first, so that an index is the number of peers ahead.
  std::ranges::sort(values, std::greater());
  // One of 17 is 5.9%, while one of 16 is 6.25%.
  ASSERT_GE(values.size(), 17) << "with fewer, first place is not in the top 6%";
  EXPECT_GT(HighestAdvertRevenue, values.front());
  // With 17 values this is index 3, so the lowest revenue falls behind at least four peers,
  // outside the top fifth.
  EXPECT_LT(LowestAdvertRevenue, values[values.size() / 5]);
}

class Admin : public Testing::ServicesFixture {
 protected:
  // A reward names an item of the tables.
  Admin() { Testing::GivenTable<Com::Orvan::Vode::Csv::ItemData>("type\n31001001"); }

  // Both outputs are emptied first, so that a check sees the text of the latest command alone.
  int Run(std::vector<std::string> arguments) {
    _output.str({});
    _errors.str({});
    return RunAdmin(std::move(arguments), _output, _errors, &*_services);
  }

  std::ostringstream _output;
  std::ostringstream _errors;
};

TEST_F(Admin, AddsCodesAndSendsMailThatTheGameCanRead) {
  ASSERT_EQ(Run({"gift-code", "spring", "--reward", "money:2:50", "--reward", "item:31001001:3"}), 0) << _errors.str();
  // The money 20016 comes from this row, so the table has to be there before the command below.
  Testing::GivenTable<Com::Orvan::Vode::Csv::EventConfig>(
      "eventType,moneyTypeForPoint,moneyTypeForTicket\n16,10016,20016");
  ASSERT_EQ(Run({"gift-code", "tickets", "--reward", "money:20016:2"}), 0) << "an event's money: " << _errors.str();
  // Found in capitals though added as "spring", and refused below as "Spring": case does not tell
  // codes apart. In the JSON "0" is the kind, 0 for money and 1 for an item, "1" the id and "2"
  // the amount, so money:2:50 becomes 0, 2, 50.
  EXPECT_EQ(GiftCodes(_services->Folder.Online).Check("SPRING", "ann").RewardsJson,
            R"([{"0":0,"1":2,"2":50},{"0":1,"1":31001001,"2":3}])");
  EXPECT_NE(Run({"gift-code", "Spring", "--reward", "money:2:1"}), 0);

  ASSERT_EQ(Run({"mail", "compensation", "--reward", "money:1:20", "--level", "3", "--version", "1.0"}), 0);
  ASSERT_EQ(Run({"mail", "text", "--text", "Hello"}), 0);
  const auto mails = _services->Documents.Find(Query{"system_mail"}.WhereEqualTo("environment", "production"));
  ASSERT_EQ(mails.size(), 3) << "with the welcome mail";
  // The mail is a JSON text inside the document, so it takes a parse of its own.
  const Value mail = JsonService::Parse(mails[0].Data.At("mail").AsText());
  EXPECT_EQ(mail.At("50"), Value(2002));
  EXPECT_EQ(mail.At("40").At("1"), Value(3));

  ASSERT_EQ(Run({"show", "system_mail", mails[1].Id}), 0);
  EXPECT_THAT(JsonService::Parse(_output.str()).At("mail").AsText(), HasSubstr("Hello"));
}

TEST_F(Admin, ListsEveryIdOfACollectionAndNamesADamagedDocument) {
  for (const auto& [id, body] : {std::pair{"ann", R"({"level":3})"}, {"bob", "{\"level\":"}}) {
    _services->Folder.Online.Execute("INSERT INTO documents VALUES('player_money', ?, ?)", {id, body});
  }
  // Listing gives ids without failing on the text of "bob", which breaks off; showing that
  // document fails below.
  ASSERT_EQ(Run({"show", "player_money"}), 0) << _errors.str();
  EXPECT_EQ(_output.str(), "ann\nbob\n");
  ASSERT_EQ(Run({"show", "server_admin"}), 0) << _errors.str();
  EXPECT_EQ(_output.str(), "event\n") << "with what the server simulates";

  EXPECT_NE(Run({"show", "player_money", "bob"}), 0);
  EXPECT_THAT(_errors.str(), HasSubstr("player_money/bob"));
  EXPECT_EQ(std::ranges::count(_errors.str(), '\n'), 1) << _errors.str();
}

TEST_F(Admin, ListsTheLatestNotificationOfEachIdSoonestFirst) {
  auto& notifications = Singleton::Of<Notifications>();
  notifications.RegisterChannel({.Id = "c"});
  // Id 1 is scheduled twice and its later time counts. With StartTime at 09:00, id 2 is due at
  // 11:00 and id 1 at 12:00, while 3 is cancelled.
  for (const auto& [id, delay] : {std::pair{1, 1h}, {2, 2h}, {1, 3h}, {3, 4h}}) {
    notifications.Schedule({.Id = id, .Channel = "c", .Title = "T", .Body = "B", .DeliveryTime = StartTime + delay});
  }
  notifications.Cancel(3);
  EXPECT_EQ(Run({"notifications"}), 0);
  EXPECT_EQ(_output.str(), "2026-03-02T11:00:00Z\t2\tT\tB\n2026-03-02T12:00:00Z\t1\tT\tB\n");
}

// Put back by copying its files, a copy brings back the server's records of its time: a code added since is gone, and
// one used up since can be claimed again. Put back by the tool, as by the game, it keeps them.
TEST_F(Admin, ARestoreByTheToolKeepsTheServersRecords) {
  Reopen();
  GiftCodes(_services->Folder.Online).Add({.Code = "ONCE", .Rewards = {{0, 2, 5}}});
  WriteBatch pass;
  pass.Replace({"things", "a"}, Value::Map{{"n", 1}});
  Await(Singleton::Of<DocumentStore>().Commit(pass));
  // The copy has to be finished here: a code or claim made before that could get into it, and the
  // test would prove nothing.
  _services->Folder.Copies.Wait();
  GiftCodes(_services->Folder.Online).Add({.Code = "LATER", .Rewards = {{0, 2, 5}}});
  // Made after the copy, in which ONCE is still unclaimed.
  EXPECT_EQ(GiftCodes(_services->Folder.Online).Claim("ONCE", "ann").Code, BackendCode::Success);

  const std::string directory = Directory().string();
  // Puts the folder and the command before the arguments, and passes no services, so the tool has
  // to open the folder itself.
  const auto restore = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--data-dir", directory, "restore"});
    _errors.str({});
    return RunAdmin(arguments, _output, _errors, nullptr);
  };
  EXPECT_NE(restore({}), 0) << "while the game runs on the folder";
  EXPECT_THAT(_errors.str(), HasSubstr("another game is already running"));
  Close();
  // Names a copy that the folder does not have.
  EXPECT_NE(restore({"99-1"}), 0);
  EXPECT_EQ(std::ranges::count(_errors.str(), '\n'), 1) << _errors.str();
  ASSERT_EQ(restore({}), 0) << _errors.str();
  EXPECT_THAT(_output.str(), HasSubstr("Put back"));

  Reopen();
  // The save that was replaced is kept under another name.
  EXPECT_TRUE(std::filesystem::exists(PathOf("online.db.replaced-1")));
  GiftCodes codes(_services->Folder.Online);
  // Ann's claim outlived the restore; by the copy alone, Bob could still claim the code.
  EXPECT_EQ(codes.Check("ONCE", "bob").Code, BackendCode::GiftCodeUsed);
  EXPECT_EQ(codes.Check("LATER", "bob").Code, BackendCode::Success);
}

TEST_F(Admin, BadArgumentsGetOneLineAndChangeNothing) {
  // The only item in the tables is 31001001, so item:1:3 names none. Code A comes up in several
  // cases, which works because no refused command may leave it behind.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"dance"},
      {"show", "player_money", "nobody"},
      {"gift-code", "A"},
      {"gift-code", " ", "--reward", "money:2:5"},
      {"gift-code", "A", "--reward", "money:2:-5"},
      {"gift-code", "B", "--reward", "building:1001:1"},
      {"gift-code", "C", "--reward", "item:1:3"},
      {"gift-code", "D", "--reward", "decoration:21401010:2"},
      {"gift-code", "E", "--reward", "decoration:21202010:1"},
      {"mail", "compensation", "--reward", "money:30000:1"},
      {"gift-code", "F", "--reward", "money:999:5"},
      {"mail", "compensation", "--reward", "money:21212:1"},
      {"gift-code", "A", "--reward", "money:2:5", "--uses", "0"},
      {"gift-code", "A", "--reward", "money:2:5", "--expires", "soon"},
      {"mail", "text"},
      {"mail", "update", "--version", "1.x"},
      {"mail", "update", "--level", "-1"},
      {"mail", "update", "--quest", "-3"},
      {"mail", "community", "--text", "file:///etc/passwd"},
  };
  for (const auto& arguments : cases) {
    EXPECT_NE(Run(arguments), 0) << testing::PrintToString(arguments);
    EXPECT_EQ(std::ranges::count(_errors.str(), '\n'), 1) << _errors.str();
    EXPECT_LE(_errors.str().size(), 100) << "a line that can be read at a glance: " << _errors.str();
  }
  // One query over both tables: no row at all means that neither a code nor a mail was stored.
  EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT code FROM gift_codes UNION SELECT id FROM documents"),
            std::nullopt);
}

}  // namespace
}  // namespace Hearth::Platform
