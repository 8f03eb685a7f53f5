/*
 * Checks the texts that quests show: titles composed from a quest's targets, and the diary's pages
 * of claimed quests. Titles are compared in three languages, whose rules for joining words differ.
 * The diary is checked first as data and then as labels on the screen.
 */
#include "kernel/domain/state/player_auth.h"
#include "quests/quest_fixture.h"
#include "quests/view/diary_view.h"
#include "quests/view/quest_util.h"
#include "ui/shell_fixture.h"

namespace Game::Scripts {

namespace {

using namespace std::chrono_literals;
using namespace Hearth::Testing;
using testing::ElementsAre;
using testing::SizeIs;

using QuestTextsTest = ShellFixture;

TEST_F(QuestTextsTest, AQuestWithoutAWrittenTitleGetsOneFromItsTargets) {
  using namespace LocalizationUtils;
  using namespace QuestType;
  constexpr int Wheat = 31003000, Bread = 31003016, Plank = 31002001;
  // The default id has no written title, so the name must be built from type and targets.
  // FirstQuest has one, and it wins over the targets.
  const auto title = [](int type, std::vector<Csv::QuestData::EntryTarget> targets, int id = 199999900) {
    return Quest::QuestUtil::GetQuestName({.questId = id, .questType = type, .targets = std::move(targets)});
  };

  EXPECT_EQ(title(OBSTACLE_EXPLOIT, {{1}}, FirstQuest), "A place to stand");
  EXPECT_EQ(title(MAP_OPEN, {{1, HomeIsland}}), "Back to the home island");
  // The item decides the verb: crops are harvested and bread is collected. In this mixed pair the
  // result reads as a harvest.
  EXPECT_EQ(title(RESOURCE_EARN, {{1, 1, Wheat}, {1, 1, Plank}}),
            "Harvest " + GetItemName(Wheat) + " and " + GetItemName(Plank));
  EXPECT_EQ(title(RESOURCE_EARN, {{1, 1, Bread}}), "Collect " + GetItemName(Bread));
  EXPECT_EQ(title(RESOURCE_SPEND, {{5, 0, MoneyType::GEM}}), "Spend " + GetMoney(MoneyType::GEM));
  EXPECT_EQ(title(BUILDING_CONSTRUCT, {{1, 21000020}}), "Upgrade " + GetBuilding(21000020));
  // No title can be built for this type; it yields an empty text and logs one error, the only one
  // so far.
  EXPECT_EQ(title(PLAYER_LEVEL_REACH, {{5}}), "");
  EXPECT_THAT(TakeErrors(), SizeIs(1));

  // Japanese sets no blank between words.
  const std::vector<GameLocale> locales = AvailableLocales();
  ChangeLocale(*std::ranges::find(locales, "ja", &GameLocale::Code));
  EXPECT_EQ(title(RESOURCE_EARN, {{1, 1, Wheat}, {1, 1, Plank}}),
            GetCommon("Harvest_x", GetItemName(Wheat) + "と" + GetItemName(Plank)));
  // Thai sets a blank before "and", and none after it: "and" begins the phrase of the name that it brings.
  ChangeLocale(*std::ranges::find(locales, "th", &GameLocale::Code));
  EXPECT_EQ(title(RESOURCE_EARN, {{1, 1, Wheat}, {1, 1, Plank}}), "เก็บเกี่ยวข้าวสาลี และไม้กระดาน");
  ChangeLocale(locales.front());
}

TEST_F(QuestTextsTest, TheDiaryGroupsClaimedQuestsByWholeDaysSinceRegistration) {
  GivenQuests(
      "100100100,7,10001000,false,1\n100100200,7,10001000,false,1\n100100300,7,10001000,false,1\n"
      "100100400,7,10001000,false,1");
  const DateTime start = Player::Auth().RegisterTime;
  // 23 h falls on day 0, and 73 h on day 3, as do the 80 h below. The -30 h is -1.25 days, cut
  // towards zero to -1.
  Player::Quest().DeletedQuests.Replace(FirstQuest, start + 23h);
  Player::Quest().DeletedQuests.Replace(ThirdQuest, start + 73h);
  // A clock that was set back before the account was made.
  Player::Quest().DeletedQuests.Replace(100100400, start - 30h);
  InitQuests();
  // This quest is still held and the others are deleted; the diary has to gather both kinds.
  Held(SecondQuest).ToState(Vode::Quest::QuestState::DONE);
  Held(SecondQuest).CompleteTime = start + 80h;

  const auto days = Quest::DiaryView::CreateDiaryCellData();
  ASSERT_THAT(days, SizeIs(3));
  EXPECT_EQ(days[0].day, -1);
  EXPECT_EQ(days[1].GetText(), LocalizationUtils::GetIslandDesc(HomeIsland));
  EXPECT_THAT(days[2].listTextId, ElementsAre(SecondQuest, ThirdQuest));
  // Each day makes room for the text of each of its quests; the first day shows the island's story instead.
  EXPECT_EQ(days[0].GetCellSize(), 395);
  // A page takes 175, and each quest text adds 220: 175 + 220 = 395 for one, 175 + 440 = 615 for
  // two.
  EXPECT_EQ(days[1].GetCellSize(), 175);
  EXPECT_EQ(days[2].GetCellSize(), 615);

  auto& diary = *Add("diary_view").Get<Quest::DiaryView>();
  diary.Init();
  diary.ShowDiaryScroll();
  Settle();
  EXPECT_THAT(Texts(), testing::Contains("Day 3"));
}

}  // namespace

}  // namespace Game::Scripts
