/*
 * Checks how records are written and read through the one field list in their Describe method, and
 * how JSON text and dates are parsed. The device form is text with short keys, the cloud form a
 * tree of values with long names. Shed and Farm are the sample records, and MakeFarm gives the
 * filled one that the tests write out, alter and read back. The rest feeds in damaged text, broken
 * UTF-8 and odd dates.
 */
#include <nlohmann/json.hpp>

#include "foundation/json/json_service.h"
#include "foundation/prelude.h"
#include "support/runtime_fixture.h"

namespace Com::Orvan::Vode {
namespace {

using Adapter::JsonConverter::JsonService;
using FieldsTest = Hearth::Testing::RuntimeFixture;

struct Shed {
  void Describe(Fields& field) {
    field(Place, "place", "0");
    field(Built, "built", "1");
    field(Paid, "paid", "2");
  }

  Cell Place;
  DateTime Built = ZeroDateTime;
  // Two entries, so that a default that was kept, with size 2, can be told from a list that was
  // emptied.
  std::vector<bool> Paid{false, false};
};

struct Farm {
  void Describe(Fields& field) {
    field(Coins, "coins", "0");
    // The device form is a plain list of sheds, and the lambda gets each key back from the shed
    // itself. The cloud form is a map under the cell's text, such as "(3, -2)".
    field.Keyed(Sheds, "sheds", "1", [](const Shared<Shed>& shed) { return shed->Place; });
    // Without a key for a form the field is left out of it: Visited is missing on the device,
    // Price in the cloud.
    field(Visited, "visited", Fields::None);
    field(Price, Fields::None, "3");
  }

  OrderedMap<int, int64_t> Coins;
  OrderedMap<Cell, Shared<Shed>> Sheds;
  DateTime Visited = ZeroDateTime;
  std::optional<float> Price;
};

Farm MakeFarm() {
  // 5,000,000,000 does not fit into 32 bits, and 7 before -5 shows that the order of insertion is
  // kept and not sorted.
  Farm farm{.Coins = {{7, 5'000'000'000}, {-5, 1}}, .Price = 0.99f};
  farm.Sheds[{3, -2}] = MakeShared<Shed>(Shed{.Place = {3, -2}, .Paid = {true}});
  return farm;
}

TEST_F(FieldsTest, OneListGivesBothFormsInOrder) {
  const std::string device =
      R"({"0":{"7":5000000000,"-5":1},"1":[{"0":[3,-2],"1":"0001-01-01T00:00:00Z","2":[true]}],"3":0.99})";
  EXPECT_EQ(JsonService::Serialize(MakeFarm()), device);
  EXPECT_EQ(JsonService::Serialize(JsonService::Deserialize<Farm>(device)), device);

  const Value cloud = Fields::Write(MakeFarm(), Form::Cloud);
  EXPECT_EQ(cloud.At("sheds").At("(3, -2)").At("built").GetKind(), Value::Kind::Timestamp);
  // Coins, sheds and visited. Price has no cloud name.
  EXPECT_EQ(cloud.AsMap().size(), 3u);
}

TEST_F(FieldsTest, OnlyNestedCloudRecordsMendOldTimesAndEmptyAbsentFields) {
  Value cloud = Fields::Write(MakeFarm(), Form::Cloud);
  // Drops "paid", the last field that Describe lists. The shed's zero time then reads as StartTime
  // and its list comes back empty, while Visited, at the top level, stays zero.
  cloud.Find("sheds")->Find("(3, -2)")->AsMap().pop_back();
  const auto farm = Fields::Read<Farm>(cloud, Form::Cloud);
  EXPECT_EQ(farm.Visited, ZeroDateTime);
  EXPECT_EQ(farm.Sheds.at({3, -2})->Built, StartTime);
  EXPECT_TRUE(farm.Sheds.at({3, -2})->Paid.empty());

  // In the device form an absent field keeps its default instead.
  EXPECT_EQ(JsonService::Deserialize<Shed>("{}").Paid.size(), 2u);
}

// What the JSON library itself writes, down to the escapes, the numbers and the mended UTF-8.
TEST_F(FieldsTest, TextIsWrittenAsTheJsonLibraryWritesIt) {
  using Json = nlohmann::ordered_json;
  for (const std::string text :
       {R"({"z":1,"a":[true,false,null],"":{},"n":[]})", R"([-9223372036854775808,0,7])",
        R"([0.1,1e+300,-2.5e-08,3.0,1.7976931348623157e308])", R"(["tab\tquote\"slash\\ctl\u0001","ข้าว 焼き","/"])"}) {
    EXPECT_EQ(JsonService::ToText(JsonService::Parse(text)), Json::parse(text).dump()) << text;
  }
  // The first bad byte can never occur in UTF-8, and the second opens a character that does not
  // follow. NaN and infinity become null, as JSON has no number for them.
  const std::string broken = "a\xff\xc3";
  const auto infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(JsonService::ToText(Value::Array{Value(broken), Value(std::nan("")), Value(infinity)}),
            "[" + Json(broken).dump(-1, ' ', false, Json::error_handler_t::replace) + ",null,null]");
}

TEST_F(FieldsTest, DamagedTextIsAnError) {
  // Some of these are valid JSON: two empty sheds share the default cell and so the same key, and
  // 1e308 is too large for a float. The long run of brackets must end in an error and not exhaust
  // the stack.
  for (const std::string& text :
       std::vector<std::string>{"", "null", "[]", R"({"0":)", R"({"0":{"x":1}})", R"({"0":{"1":"2"}})",
                                R"({"1":[null]})", R"({"1":[{"0":[1]}]})", R"({"1":[{},{}]})",
                                R"({"1":[{"1":"soon"}]})", R"({"3":1e308})", std::string(100'000, '[')}) {
    EXPECT_THROW(JsonService::Deserialize<Farm>(text), ValueError) << text.substr(0, 40);
  }
}

// A record's older shape may lack a field added since, but not one that every form of it has held.
TEST_F(FieldsTest, ARequiredFieldMustBeThereInEitherForm) {
  struct Pen {
    void Describe(Fields& field) {
      field.Required(Sheep, "sheep", "0");
      field(Gate, "gate", "1");
    }
    // This default never stands in for an absent field, because Sheep is required. The one of Gate
    // does.
    int Sheep = 4;
    int Gate = 2;
  };
  EXPECT_EQ(JsonService::Deserialize<Pen>(R"({"0":7})").Gate, 2);
  EXPECT_THROW(JsonService::Deserialize<Pen>(R"({"1":3})"), ValueError);
  EXPECT_THROW(Fields::Read<Pen>(Value::Map{{"gate", 3}}, Form::Cloud), ValueError);
}

// A byte that is not UTF-8 costs its character and not the text around it; a malformed text stays an error.
TEST_F(FieldsTest, TextThatIsNotUtf8ReadsWithReplacements) {
  const std::string replaced = "\xEF\xBF\xBD";
  // Where no valid character can begin, each byte costs one replacement: an overlong form and a
  // surrogate give three, a code point above U+10FFFF four. The x after it survives, and so does a
  // valid character of four bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"W\xFFren", "W" + replaced + "ren"},
      {"\xC3", replaced},
      {"\xE0\x80\xAF", replaced + replaced + replaced},
      {"\xED\xA0\x80", replaced + replaced + replaced},
      {"\xF4\x90\x80\x80x", replaced + replaced + replaced + replaced + "x"},
      {"島\xF0\x9F\x8C\xBE", "島\xF0\x9F\x8C\xBE"},
  };
  for (const auto& [stored, read] : cases) {
    EXPECT_EQ(JsonService::Parse(R"({"name":")" + stored + R"("})").At("name").AsText(), read) << read;
  }
  // Outside a string there is no character to replace, so the same kind of byte is a syntax error.
  EXPECT_THROW(JsonService::Parse("{\"name\":\xFF}"), ValueError);
}

TEST_F(FieldsTest, DatesReadWithFractionsAndZones) {
  const DateTime expected = StartTime + TimeSpan(250);
  EXPECT_EQ(ParseIso8601(ToIso8601(expected)), expected);
  // 16:00 at +07:00 is 09:00 UTC, as is 04:00 at -05:00 below. The digits past the milliseconds
  // make no difference.
  EXPECT_EQ(ParseIso8601("2026-03-02T16:00:00.2500001+07:00"), expected);
  EXPECT_EQ(ParseIso8601("2026-03-02"), DateOf(StartTime));
  EXPECT_EQ(ParseIso8601("2026-03-02T04:00:00.25-05:00"), expected);
  EXPECT_EQ(ParseIso8601("2026-03-02T09:00:00-=3:00"), std::nullopt);
  // A day that the calendar lacks gives no value, rather than rolling over to 2 March.
  EXPECT_EQ(ParseIso8601("2026-02-30T00:00:00Z"), std::nullopt);
  // Seconds without a digit, which the sanitizers caught the date library reading into a number that it never set.
  for (const char* text : {"0001-01-01T00:00:M-J00Z", "2026-03-02T09:00:Z", "2026-03-02T09:00:"}) {
    EXPECT_EQ(ParseIso8601(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace Com::Orvan::Vode
