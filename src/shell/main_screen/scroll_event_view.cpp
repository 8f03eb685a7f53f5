/*
 * Fills the strip of event buttons from the schedule and handles the end of one event and the
 * start of the next. Reload rebuilds the strip, and each button counts down to its moment. At that
 * moment OnEndTime publishes a signal, on which ScrollEventView runs EndCurrentEvent or
 * StartNewEvent. Both publish UpdateUIGamePlay, which brings the main screen back to Reload. If a
 * reload gets there before the countdown, FollowSeason notices the changed season and starts the
 * same two steps.
 */
#include "shell/main_screen/scroll_event_view.h"

#include "engine/render/view.h"
#include "events/domain/messages.h"
#include "events/domain/ranking/ranking_id_service.h"
#include "events/domain/schedule/event_service.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/minigame_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "minigames/domain/album/puzzle_services.h"
#include "quests/domain/messages.h"
#include "quests/domain/quest_service.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "shell/main_screen/target_flying_item.h"
#include "startup/view/game_manager.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::UI {
namespace {

using Vode::Event::EventTime;
namespace EventUtils = Vode::Event::EventUtils;

// Below this level EndCurrentEvent does nothing, not even a refresh of the screen.
constexpr int FirstEventLevel = 5;
constexpr int EventMapType = 3;
// A countdown runs out this long before its moment, at most.
constexpr double CountdownLeadSeconds = 2;
// Screen units, from the top of the safe area: the strip begins below the counters and the pack strip, and stops
// above the bottom right corner, whose row of buttons and the menu that opens over it take the rest.
constexpr float StripTop = 200;
constexpr float BottomRightCorner = 370;

Vode::Event::EventTimeService& Schedule() { return Singleton::Of<Vode::Event::EventTimeService>(); }
bool CanPlayEvents() { return PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY); }

void ShowToastAvailableEvent() {
  const auto* feature = VodeLoader::GetCsv<Csv::FeatureConfig>().GetRequirement(FeatureType::EVENT_PLAY);
  // If the feature has no requirement in the table, the click passes without a toast.
  if (feature)
    ToastUtils::Show(LocalizationUtils::GetCommon("Unlock_at_level_x", feature->levelRequirement.levelNumber));
}

void OnClickNextEvent() {
  const auto next = Schedule().GetNextEvent();
  // The schedule is asked again at the click, as it may have changed since the button was made.
  if (!next) return;
  const DateTime now = TimeManager::Time();
  // Whole seconds, with the fraction cut off: 90.7 seconds become 90.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(next->StartTime - now).count();
  const int64_t left = TimeManager::GetCountDownTime(now, static_cast<int>(seconds));
  ToastUtils::Show(LocalizationUtils::GetGameUI("Event_will_start_in_x", "\n" + TimeManager::GetTimeForDisplay(left)));
}

bool HasEventQuestToClaim() {
  return std::ranges::any_of(Player::Quest().Quests, [](const auto& held) {
    const auto& [id, quest] = held;
    const auto* row = VodeLoader::GetCsv<Csv::QuestData>().data.Find(id);
    // A finished quest counts only if its row exists, its display type is not 0 and it belongs to
    // an event map. One such quest is enough.
    return row && row->displayType != 0 && Vode::Quest::QuestExtension::IsQuestForEventMap(id) &&
           quest->State == Vode::Quest::QuestState::DONE_NOT_CLAIM;
  });
}

bool IsOnIslandOfPastEvent() {
  const int mapId = Map::CurrentIsland::Id();
  if (Map::MapUtils::GetMapType(mapId) != EventMapType) return false;
  const auto open = Schedule().GetOpenEvent(true);
  // With no open event, or on an island already cleared, the player has no more business here.
  if (!open || Singleton::Of<Vode::Event::EventService>().IsOnClearedIsland()) return true;
  const auto* config = VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(open->Type);
  // An event is open, but perhaps another one: the island is past if the open event's maps do not
  // include it. Without a config row the player stays.
  return config && !config->IsContainMap(mapId);
}

Task<> CheckMostRecentRanking() {
  try {
    const auto entry = co_await Singleton::Of<Ranking::RankingIdService>().GetMostRecentRankingEntry();
    // A ranking whose reward the player already holds is not asked for again.
    if (!entry || Player::Money().RankingRewards.contains(entry->RankingId)) co_return;
    VodeMessenger::PublishInbound(Ranking::RankingRewardGetInbound{});
  } catch (const std::runtime_error& failure) {
    // EndCurrentEvent does not wait for this task, so a failure is logged here instead of reaching
    // a caller.
    Log::Warning("The last ranking could not be checked: {}", failure.what());
  }
}

}  // namespace

void ButtonEvent::Bind(Binder& bind) {
  ButtonCellView::Bind(bind);
  bind(_notiDot, "alert");
  bind(_effect, "glow");
}

void ButtonEvent::OnDisable() {
  ButtonCellView::OnDisable();
  _subscriptions.Clear();
}

void ButtonEvent::NotifyAll() {
  // Each kind of button has its own news: claimable quests for one, puzzle pieces for the other.
  // The ranking and the next event never show a dot. The type is tested first, which spares the
  // others the walk through the quests.
  const bool hasQuest = _data.ButtonType == ButtonEventType::EventQuest && HasEventQuestToClaim();
  const bool hasPieces =
      _data.ButtonType == ButtonEventType::AlbumPuzzle && Vode::Money::PuzzleUtils::HasNews(_data.EventType);
  _notiDot->SetActive(hasQuest || hasPieces);
}

void ButtonEvent::SetupData(const ButtonEventData& data) {
  ButtonCellView::SetupData(data);
  // Stored before NotifyAll below, which reads the type from it.
  _data = data;
  const bool isNextEvent = data.ButtonType == ButtonEventType::NextEvent;
  // The next event cannot be played yet, whatever the player has unlocked, so its button does not
  // glow.
  const bool isPlayable = !isNextEvent && CanPlayEvents();
  imgIcon->SetSprite(SpriteUtils::GetEventButtonIcon(data.ButtonType, data.EventType));
  UiExtension::SetGrayScaleMaterial(*imgIcon, isPlayable);
  _effect->SetActive(isPlayable);
  // SetupData can run again on the same button, and without this each signal would then be handled
  // twice.
  _subscriptions.Clear();
  _subscriptions.On(Signals::UpdateNotification, this, &ButtonEvent::NotifyAll);
  _subscriptions.On(Signals::DataMoneyUpdated, this, &ButtonEvent::NotifyAll);
  _subscriptions.On<Vode::Quest::QuestChangeOutbound>(this, &ButtonEvent::NotifyAll);
  NotifyAll();
  RegisterTime(isNextEvent ? EventUtils::GetEventStartTime(data.EventType)
                           : EventUtils::GetEventEndTime(data.EventType));
}

// The quest and album buttons stay silent. They end together with the ranking button, which stands
// beside them for each open event, so one signal is enough.
void ButtonEvent::OnEndTime() {
  if (_data.ButtonType == ButtonEventType::NextEvent) {
    VodeMessenger::Publish(Signals::TriggerNewEvent, true);
  } else if (_data.ButtonType == ButtonEventType::Ranking) {
    VodeMessenger::Publish(Signals::TriggerRankingReward, true);
  }
}

void ScrollEventView::OnEnable() {
  _subscriptions.On(Signals::TriggerRankingReward, this, &ScrollEventView::EndCurrentEvent);
  _subscriptions.On(Signals::TriggerNewEvent, this, &ScrollEventView::StartNewEvent);
}

void ScrollEventView::Reload() {
  // Cleared before the test, so the strip stays empty while the feature is locked.
  _buttons.Clear();
  // EVENT_SHOW decides whether there are buttons, and EVENT_PLAY, asked elsewhere, whether they
  // open anything.
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_SHOW)) return;
  const auto open = Schedule().GetOpenEvent(true);
  FollowSeason(open ? Ranking::RankingUtils::GetRankingKey(open->Type, open->Season) : "");
  if (open) {
    RentModalButton("button_ranking", ButtonEventType::Ranking, *open, ModalKeys::Ranking);
    RentModalButton("button_event_quest", ButtonEventType::EventQuest, *open, ModalKeys::EventQuest);
    // The album button appears only for event types that have a puzzle.
    if (VodeLoader::GetCsv<Csv::PuzzleConfig>().GetPuzzle(open->Type)) {
      RentModalButton("button_album", ButtonEventType::AlbumPuzzle, *open, ModalKeys::AlbumPiece);
    }
    // The event's buttons end together: its first button alone shows when, so that the strip does not repeat
    // one countdown three times over.
    for (size_t index = 1; index < _buttons.size(); ++index) _buttons[index].ShowTime(false);
  }
  const auto next = Schedule().GetNextEvent();
  if (next) RentButton("button_next_event", {{OnClickNextEvent}, ButtonEventType::NextEvent, next->Type});
  // After a long absence every event in the schedule may be over, with no countdown left to renew it.
  const auto& events = Schedule().EventTimeCollection.EventTimes;
  const auto last = std::ranges::max_element(events, {}, [](const auto& entry) { return entry.second.EndTime; });
  // StartNewEvent leads back to this reload, so a schedule that could not be renewed would be
  // requested over and over. Remembering the last end time allows one try for each. The exchange
  // stands last in the test, so it is written only when the rest holds.
  if (!open && !next && last != events.end() && last->second.EndTime < TimeManager::Time() &&
      std::exchange(_renewedAfter, last->second.EndTime) != last->second.EndTime) {
    // Put off until this reload is over, because the main screen drops a refresh requested during
    // one.
    After(0, [this] { StartNewEvent().Forget(); });
  }
  FitColumns();
}

void ScrollEventView::LateUpdate() {
  // A turned or resized screen changes the height, and the columns are worked out again. At an
  // unchanged height the comparison is all that happens.
  if (Hearth::Engine::Screen::SafeArea().Size().y != _fittedHeight) FitColumns();
}

// The buttons stand in one column where there is room, and otherwise in as few as the height allows.
void ScrollEventView::FitColumns() {
  // Noted before the empty strip leaves, or LateUpdate would call again in each frame.
  _fittedHeight = Hearth::Engine::Screen::SafeArea().Size().y;
  if (_buttons.empty()) return;
  const Placement& placement = GetRect().GetPlacement();
  const float cell = _buttons[0].GetRect().Size().y + placement.Gap.y;
  // One gap is added back because the last row needs none below it. With a height of 1080, buttons
  // of 120 and a gap of 10, the room is 520 and a row takes 130, so four rows fit; without the
  // added gap it would be three.
  const float room = _fittedHeight - StripTop - BottomRightCorner + placement.Gap.y;
  // At least one row, even on a very low screen, since the number of columns is found by dividing
  // by it.
  const int rows = std::max(1, static_cast<int>(room / cell));
  const int count = static_cast<int>(_buttons.size());
  // Rounds up: with four rows, four buttons need one column and five need two.
  const int columns = (count + rows - 1) / rows;
  if (placement.Columns != columns) GetRect().EditPlacement().Columns = columns;
}

// A reload just after the moment, such as midnight's, takes the buttons away before their countdowns can fire.
void ScrollEventView::FollowSeason(std::string season) {
  const auto previous = std::exchange(_season, season);
  // The first reload has nothing to compare with and only notes the season. Later ones go on when
  // it has changed.
  if (!previous || *previous == season) return;
  // The old season's end is queued before the new one's start. Both wait until the reload is over,
  // as they ask for another.
  if (!previous->empty()) After(0, [this] { EndCurrentEvent().Forget(); });
  if (!season.empty()) After(0, [this] { StartNewEvent().Forget(); });
}

void ScrollEventView::RentModalButton(const char* name, ButtonEventType type, const EventTime& event,
                                      const char* modal) {
  // The event is copied into the callback, which outlives the reload. Whether the player may take
  // part is asked at the click, so a feature unlocked since then counts.
  const auto open = [event, modal] {
    CanPlayEvents() ? UiExtension::OpenModal(modal, {event}).Forget() : ShowToastAvailableEvent();
  };
  RentButton(name, {{open}, type, event.Type});
}

void ScrollEventView::RentButton(const char* name, const ButtonEventData& data) {
  ButtonEvent& button = _buttons.Add(GetNode());
  button.GetNode().Name = name;
  // Reload hides the countdown on some buttons, so it is switched on again here in case this one
  // was used before.
  button.ShowTime(true);
  button.SetupData(data);
}

Ref<TargetFlyingItem> ScrollEventView::GetButton(ButtonEventType type) const {
  for (const auto& button : _buttons) {
    if (button->Data().ButtonType == type) return button->GetNode().Get<TargetFlyingItem>();
  }
  // An empty reference means that the strip has no such button now, so callers must test for it.
  return {};
}

Task<> ScrollEventView::EndCurrentEvent() {
  if (Player::Money().Level < FirstEventLevel || MapManager::IsDestroy()) co_return;
  // The player is brought home before the screen is refreshed, so the refresh sees the home
  // island.
  if (IsOnIslandOfPastEvent()) co_await Manager::GameManager::Instance().LoadMap(Map::MapConstant::HOME_MAP_ID);
  // The strip may have been destroyed while the map was loading.
  if (IsDestroyed()) co_return;
  VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);
  VodeMessenger::Publish(Signals::RemoveQuestCellGoToMapEvent, true);
  CheckMostRecentRanking().Forget();
}

Task<> ScrollEventView::StartNewEvent() {
  try {
    co_await Schedule().LoadEvent();
  } catch (const std::runtime_error& failure) {
    // A failed load does not stop the rest: the screen is refreshed with the schedule at hand.
    Log::Warning("The event schedule was not renewed: {}", failure.what());
  }
  VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);
  // The countdown may have brought us here up to two seconds early. If it ran out at 23:59:58 for
  // an event that starts at midnight, the join below falls on midnight, not before.
  co_await Delay(CountdownLeadSeconds);
  // The join resets the event data, unless something else has joined already.
  Singleton::Of<Vode::Quest::QuestEventService>().InitQuestForEvent();
  // Tells listeners that quests were unlocked; the event buttons are among them and renew their
  // dots.
  Vode::Quest::QuestChangeOutbound change;
  change.QuestUpdateType = Vode::Quest::QuestUpdateType::QUEST_UNLOCKED;
  VodeMessenger::PublishOutbound(change);
}

}  // namespace Game::Scripts::UI
