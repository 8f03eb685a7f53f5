/*
 * Lists the islands as cells and turns a choice into a voyage. WillPushEnter takes a snapshot of
 * the islands and binds the cells to it, and their clicks come back as indices into that snapshot.
 * The selection is kept as a map id in the modal; a cell takes it over when it is bound, or
 * through ShowSelection while it exists. The go button runs its checks in order before Travel
 * closes the modal and loads the map. Cells with a deadline count down on their own.
 */
#include "startup/view/voyage/modal_select_island.h"

#include <algorithm>

#include "engine/navigation/containers.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/version_service.h"
#include "quests/view/diary_view.h"
#include "startup/view/game_manager.h"
#include "startup/view/voyage/island_select_cell.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts {
namespace {

using LocalizationUtils::GetCommon;
using LocalizationUtils::GetIslandName;

constexpr float SCALE_SELECT = 1.1f;
constexpr Vec2 PositionSelect{31, 0};
constexpr float SelectSeconds = 0.15f;
constexpr auto CellAddress = "island_select_cell";

// Zero or less once the deadline has passed, which callers take as nothing to count down. A
// deleteTime of 1000 at time 940 gives 60.
int64_t SecondsUntilGone(const Map::IslandCellData& island) {
  return island.deleteTime - TimeExtension::TimeInSeconds(TimeManager::Time());
}

bool IsEventIsland(int mapId) { return Map::MapUtils::GetMapType(mapId) == Map::MapType::EVENT_MAP; }

// As many whole cards as the view holds, with that one among them and as near the middle as the ends of the list allow.
void JumpToWholeCards(RecyclingList& list, int dataIndex) {
  const int count = list.CellCount();
  if (count == 0) return;
  // The cast drops a card that fits only in part, and a view narrower than one card still counts
  // as showing one.
  const int shown = std::max(1, static_cast<int>(list.GetRect().Size().x / list.CellSize(CellAddress)));
  // With 10 cards and 4 shown, index 5 gives first 4, so cards 4 to 7. Index 9 would give 8, but
  // is held to 6, so cards 6 to 9 fill the view.
  const int first = std::clamp(dataIndex - (shown - 1) / 2, 0, std::max(0, count - shown));
  // A list shorter than the view ends at its own last card: 2 cards with room for 4 give 0 to 1.
  const int last = std::min(first + shown, count) - 1;
  list.SetPosition((list.PositionOfIndex(first, 0) + list.PositionOfIndex(last, 1)) / 2);
}

void ShowDisappeared(int mapId) {
  ToastUtils::Show(LocalizationUtils::GetGameUI("Island_x_has_disappeared", GetIslandName(mapId)));
}

}  // namespace

void IslandSelectCell::Bind(Binder& bind) {
  bind(_button);
  bind(_childView, "view");
  bind(_buttonGo, "button_go");
  bind(_textGo, "button_go/label");
  bind(_mark, "mark");
  bind(_locate, "locate");
  bind(_banner, "banner");
  bind(_textBanner, "banner/label");
  bind(_coverLock, "cover_lock");
  bind(_frameEvent, "frame_event");
  bind(_fxEvent, "fx_event");
  bind(_iconIsland, "icon_island");
  bind(_bannerTime, "banner_time");
  bind(_textTimer, "banner_time/time");
}

void IslandSelectCell::OnCreate() {
  // The listeners are added once, while SetData replaces the callbacks at each reuse. They
  // therefore go through the fields at the time of the click.
  AddListener(_button, this, [this] { _onClick(); });
  AddListener(_buttonGo, this, [this] { _onClickGo(); });
}

void IslandSelectCell::SetData(const Map::IslandCellData& data, bool isSelect, Callback onClick, Callback onClickGo) {
  // Stored first, because SelectState and the countdown below read the island from this field.
  _data = data;
  _onClick = std::move(onClick);
  _onClickGo = std::move(onClickGo);
  GetNode().Name = fmt::format("island_{}", data.mapId);
  // The end of a countdown hides this view, so a cell reused for another island has to show it
  // again.
  _childView->SetActive(true);
  _locate->SetActive(data.currentLocate);
  _coverLock->SetActive(!data.IsUnlocked());
  _frameEvent->SetActive(IsEventIsland(data.mapId));
  _fxEvent->SetActive(IsEventIsland(data.mapId));
  _iconIsland->SetSprite(SpriteUtils::GetIconIsland(data.mapId));
  // No animation here: a cell that scrolls into view should appear in its final state.
  SelectState(isSelect, 0);
  SetCountingDown(SecondsUntilGone(data) > 0);
}

// The first unmet condition wins: an island that requires both a level and a quest names only the
// level. The player's position and the island's name come up only when neither is required.
std::string IslandSelectCell::BannerText() const {
  if (_data.levelRequire >= 1) return GetCommon("Require_level_x", _data.levelRequire);
  if (_data.questIdRequire >= 1) return GetCommon("Require_quest_complete");
  return _data.currentLocate ? GetCommon("You_are_here") : GetIslandName(_data.mapId);
}

void IslandSelectCell::SelectState(bool isSelect, float tweenDuration) {
  // The go button and the banner take turns, so exactly one of them is active. A selected island
  // that is locked or is the current one keeps its banner.
  const bool canSail = isSelect && _data.IsUnlocked() && !_data.currentLocate;
  _mark->SetActive(isSelect);
  _banner->SetActive(!canSail);
  _buttonGo->SetActive(canSail);
  _textBanner->SetText(BannerText());
  _textGo->SetText(GetCommon("Sail_to_x", GetIslandName(_data.mapId)));

  // Selection runs from 0 to 1: at 0.5 the card has scale 1.05 and offset 15.5, at 1 it has 1.1
  // and 31. OutBack overshoots its target, so the card briefly grows beyond 1.1.
  const auto show = [this](float selection) {
    _childView->GetNode().SetLocalScale(glm::mix(1.0f, SCALE_SELECT, selection));
    _childView->SetOffset(PositionSelect * selection);
  };
  const float target = isSelect ? 1 : 0;
  // Comes before the immediate return too, or a tween from the cell's former state would overwrite
  // the values set here.
  Tween::KillAll(*this);
  if (tweenDuration == 0) return show(target);
  // Starts from the opposite end and not from the present scale: selecting runs 0 to 1,
  // deselecting 1 to 0.
  Tween::Value(*this, 1 - target, target, tweenDuration, show).Eased(isSelect ? Ease::OutBack : Ease::OutQuad);
}

void IslandSelectCell::SetCountingDown(bool isCounting) {
  _bannerTime->SetActive(isCounting);
  // Fills in the time at once, so a reused cell does not show the former island's time until the
  // next update.
  if (isCounting) ShowTimeRemain();
  // Only a change of state reaches the service, so registering and unregistering stay paired when
  // SetData runs repeatedly on a counting cell.
  if (std::exchange(_isCounting, isCounting) == isCounting) return;
  isCounting ? TimeUpdateService::Register(*this) : TimeUpdateService::Unregister(*this);
}

int64_t IslandSelectCell::ShowTimeRemain() {
  // Shows one second less than is left: 60 becomes 59, and 1 becomes 0, at which
  // UpdateAtFixedInterval ends the countdown.
  const int64_t remaining = std::max<int64_t>(SecondsUntilGone(_data) - 1, 0);
  _textTimer->SetText(TimeManager::GetTimeForDisplay(remaining));
  return remaining;
}

Task<> IslandSelectCell::UpdateAtFixedInterval() {
  if (_isCounting && ShowTimeRemain() < 1) {
    // Clears the flag tested above, so the toast appears once for each countdown.
    SetCountingDown(false);
    _childView->SetActive(false);
    ShowDisappeared(_data.mapId);
  }
  return {};
}

void ModalSelectIsland::Bind(Binder& bind) {
  bind(_scroller, "islands");
  bind(_diary, "diary");
  bind(_textName, "island_name");
  bind(_textInfo, "island_info");
}

void ModalSelectIsland::Initialize(const Arguments& args) {
  _diary->Init();
  _hidesPlayerInfo = true;
  // Without an argument this is -1, which WillPushEnter replaces with the current island, as it
  // does any id below 1.
  _requestedMapId = args.Get<int>(0, -1);
}

void ModalSelectIsland::WillPushEnter() {
  GameModal::WillPushEnter();
  _islandCellData = Map::CreateCellIslandData();
  // The snapshot and the selection must both be set before Show, since the binding callback reads
  // them for each cell.
  _selectedMapId = Map::CurrentIsland::Id();
  _scroller->Show<IslandSelectCell>(CellAddress, _islandCellData.size(), [this](auto& cell, int index) {
    const Map::IslandCellData& island = _islandCellData[index];
    cell.SetData(
        island, island.mapId == _selectedMapId, [this, index] { OnSelectIsland(index, false); },
        [this, index] { OnClickGo(index); });
  });
  // Brings the current island into view first. If another one was requested, the next line moves
  // on to it; otherwise that call only fills in the texts.
  JumpToWholeCards(*_scroller, IndexOf(_selectedMapId));
  OnSelectIsland(IndexOf(_requestedMapId < 1 ? _selectedMapId : _requestedMapId), true);
}

int ModalSelectIsland::IndexOf(int mapId) const {
  const auto found = std::ranges::find(_islandCellData, mapId, &Map::IslandCellData::mapId);
  return found == _islandCellData.end() ? 0 : static_cast<int>(found - _islandCellData.begin());
}

void ModalSelectIsland::OnSelectIsland(int dataIndex, bool jumpToIndex) {
  const Map::IslandCellData& island = _islandCellData.at(dataIndex);
  if (island.mapId != _selectedMapId) {
    // The exchange stores the new id and hands back the old one, whose cell is deselected. Going
    // from island 3 to 5 stores 5 and looks up the index of 3.
    ShowSelection(IndexOf(std::exchange(_selectedMapId, island.mapId)), false);
    // Jumps before the new selection is shown, because only a cell that the list currently holds
    // can be animated.
    if (jumpToIndex) JumpToWholeCards(*_scroller, dataIndex);
    ShowSelection(dataIndex, true);
    if (SecondsUntilGone(island) > 0) ToastUtils::Show(GetCommon("This_island_sinking"));
  }
  // Outside the branch, so that the texts are also filled when the modal opens on the island
  // already selected.
  _textName->SetText(GetIslandName(island.mapId));
  _textInfo->SetText(island.IsUnlocked() ? LocalizationUtils::GetIslandDesc(island.mapId)
                                         : GetCommon("Require_home_quest_complete"));
}

void ModalSelectIsland::ShowSelection(int dataIndex, bool isSelect) {
  // Null when the list has no cell for that index. Nothing is lost, as SetData applies the
  // selection when the cell is bound.
  auto* cell = dynamic_cast<IslandSelectCell*>(_scroller->GetCellViewAtDataIndex(dataIndex));
  if (cell) cell->SelectState(isSelect, SelectSeconds);
}

void ModalSelectIsland::OnClickGo(int index) {
  // Ignores clicks while a modal is still moving in or out, so a second tap during closing does
  // not start another voyage.
  if (Container().IsInTransition()) return;
  const int mapId = _islandCellData.at(index).mapId;
  // Asked afresh, since an island may have gone while the snapshot was on display.
  if (Map::MapUtils::IsMapDeleted(mapId)) {
    ShowDisappeared(mapId);
    return Close().Forget();
  }
  if (IsEventIsland(mapId) && VersionService::IsNeedShowUpdatePopup()) {
    return UiExtension::OpenModal(ModalKeys::ForceUpdate, {VersionService::IsCanUpdateLater()}).Forget();
  }

  const std::vector<int> sinking = Singleton::Of<Map::MapService>().GetMapIdNeedStartDelete(mapId);
  // Sails at once if the voyage starts no island's removal; otherwise the player has to agree
  // first.
  sinking.empty() ? Travel(mapId) : AskToLeaveBehind(mapId, sinking);
}

void ModalSelectIsland::AskToLeaveBehind(int mapId, const std::vector<int>& sinking) {
  constexpr int Hours = Map::MapConstant::EXIST_TIME_BEFORE_REMOVE / TimeConstant::SECOND_OF_HOUR;
  // The list is built in pairs: for A, B and C the text joins A with B, then that result with C,
  // so each language decides how a pair is joined.
  std::string names;
  for (const int island : sinking)
    names = names.empty() ? GetIslandName(island) : GetCommon("List_x_y", {names, GetIslandName(island)});
  const std::string question = LocalizationUtils::GetGameUI("Confirm_delete_island_x", {names, Hours});

  // The answer comes after this call has returned, so the lambda holds its own copy of the ids and
  // a reference to the modal.
  const auto onYes = [self = Ref(this), mapId, sinking] {
    Singleton::Of<Map::MapService>().RemoveStoryMap(sinking);
    self->Travel(mapId);
  };
  UiExtension::OpenModalYesNo(question, onYes, {}, false, true).Forget();
}

void ModalSelectIsland::Travel(int mapId) {
  // The load is handed to CloseThen with only the id captured, so it does not depend on the modal.
  CloseThen([mapId] { GameManager::Instance().LoadMap(mapId).Forget(); }).Forget();
}

}  // namespace Game::Scripts
