/*
 * Groups the claimed quests by whole days since registration and shows each day as one cell of a
 * recycling list. ShowDiaryScroll rebuilds the data before it reloads the list, because the list
 * asks back for the count, sizes and cells by index into that data.
 */
#include "quests/view/diary_view.h"

#include <map>

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/diary_cell_view.h"
#include "ui/view.h"
#include "world/domain/state/map_constant.h"

namespace Game::Scripts::Quest {

namespace {

// A day with 2 quests gets a cell of 175 + 2 * 220 = 615, and its text a height of 2 * 225 = 450.
constexpr float HeadingHeight = 175;
constexpr float QuestHeight = 220;
constexpr float TextHeight = 225;

// A quest that is finished but not claimed gives nothing, so the diary leaves it out.
std::optional<DateTime> CompletionOf(int questId) {
  if (const DateTime* archived = Player::Quest().DeletedQuests.Find(questId)) return *archived;
  const auto quest = Player::Quest().Quests.GetOrDefault(questId);
  if (quest && quest->State == Vode::Quest::QuestState::DONE) return quest->CompleteTime;
  return std::nullopt;
}

}  // namespace

std::string DiaryCellData::GetText() const {
  if (day == 0) return LocalizationUtils::GetIslandDesc(Map::MapConstant::HOME_MAP_ID);
  std::string text;
  for (const int questId : listTextId) text += "\n\n" + LocalizationUtils::GetDiaryQuest(questId);
  return text;
}

// A day before registration, as a clock set back can give, shows its quests' texts as any other day does.
float DiaryCellData::GetCellSize() const { return HeadingHeight + (day != 0 ? QuestHeight * listTextId.size() : 0); }

void DiaryCellView::Bind(Binder& bind) {
  bind(textDay, "day");
  bind(textDiary, "diary_text");
}

void DiaryCellView::SetData(const DiaryCellData& cellData) {
  const bool isIntroduction = cellData.day == 0;
  textDay->SetText(isIntroduction ? "" : LocalizationUtils::GetCommon("Day_x", cellData.day));
  textDiary->SetText(cellData.GetText());
  // The introduction may have no quests, and its text still needs the height of one.
  textDiary->GetRect().SetHeight(TextHeight * std::max<size_t>(cellData.listTextId.size(), 1));
  textDiary->GetRect().SetOffset({0, isIntroduction ? 0 : -HeadingHeight});
}

void DiaryView::Bind(Binder& bind) { bind(_scroller); }

std::vector<DiaryCellData> DiaryView::CreateDiaryCellData() {
  // Day 0 is put in beforehand, so the introduction is there even with no quests and the last
  // index is never negative.
  std::map<int, std::vector<int>> questsByDay{{0, {}}};
  for (const auto& [questId, row] : VodeLoader::GetCsv<Csv::QuestData>().data) {
    const auto moment = CompletionOf(questId);
    if (!moment) continue;
    // The cast drops the fraction: 23 hours after registration is day 0, and 47 hours is day 1.
    const auto day = std::chrono::duration_cast<std::chrono::days>(*moment - Player::Auth().RegisterTime);
    questsByDay[static_cast<int>(day.count())].push_back(questId);
  }
  std::vector<DiaryCellData> days;
  for (auto& [day, quests] : questsByDay) days.push_back({day, std::move(quests)});
  return days;
}

void DiaryView::ShowDiaryScroll() {
  _data = CreateDiaryCellData();
  _scroller->ReloadData();
  _scroller->JumpTo(static_cast<int>(_data.size()) - 1);
}

ListCell* DiaryView::GetCellView(RecyclingList& scroller, int dataIndex) {
  // The cell may have shown another day before, so SetData sets its label, text, height and offset
  // each time.
  auto& cell = dynamic_cast<DiaryCellView&>(scroller.TakeCell("diary_cell_view"));
  cell.GetNode().Name = fmt::format("Day {}", dataIndex);
  cell.SetData(_data.at(dataIndex));
  return &cell;
}

}  // namespace Game::Scripts::Quest
