/*
 * Carries one obstacle from being placed on the island to being cleared off it. A first tap
 * selects it, a second checks the price and the quest lock, and then a message hands it to a
 * character as work. That character calls back twice: CallLogicExploit sends the request and keeps
 * a successful answer, and OnFinishJobState uses up that answer to remove the obstacle and place
 * any successor. SetState announces a change, while direct writes to ObstacleState stay silent.
 * Objects are pooled, so timers, subscriptions and the kept answer must not outlive one use.
 */
#include "obstacles/view/obstacle.h"

#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/state/player_requirements.h"
#include "obstacles/domain/obstacle_exploit_service.h"
#include "obstacles/view/obstacles_in_map.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/domain/current_island.h"
#include "world/view/characters/character.h"
#include "world/view/characters/character_hint.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/fog.h"
#include "world/view/hint_quest.h"
#include "world/view/map_generator.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Obstacles {
namespace {

using State = ObstacleState;

constexpr float ExploitingAlpha = 0.6f;

}  // namespace

void Obstacle::Read(const Attributes& read) { read(fxExploit, "fx-exploit"); }

void Obstacle::Bind(Binder& bind) {
  bind(objectVisual, "visual");
  bind(_hint, "hint");
}

float Obstacle::MapDepth() const {
  return ObstacleState == State::Selected ? OverlayDepth : objectVisual->GetNode().Position().y;
}

Resource Obstacle::Cost() const { return BoostUpUtils::GetCost(OriginCost(), CostSource()); }

bool Obstacle::IsOpenToWork() const {
  return ObstacleData && PlayerRequirementUtils::IsLevelEnough(ObstacleData->levelRequirement.levelNumber);
}

void Obstacle::SelectForWork() { MapManager::Instance()->pickItemController->PickObstacle(*this).Forget(); }

bool Obstacle::IsEnoughCost() const {
  return Singleton::Of<CostService>().ValidateCost(Cost(), CostSource()) == LogicCode::SUCCESS;
}

// Counts as locked once the map manager is gone, which also keeps CurrentIsland from being asked
// at that point.
bool Obstacle::IsLockByQuest() const {
  return MapManager::IsDestroy() ||
         Map::ObstacleExploitService::IsObstacleLockByQuest(Id, Map::CurrentIsland::Id(), tileMapPos);
}

// The id must be set before InitData, which looks up the table row by it. The state is reset
// without an announcement, since this is a fresh use and not a change that a player caused.
void Obstacle::Initialize(int id, Cell cell, Vec2 worldPosition) {
  Id = id;
  tileMapPos = cell;
  // OnFinishJobState acts on whatever answer is kept here, so one from the previous use must not
  // survive.
  _obstacleExploitOutbound.reset();
  GetNode().SetPosition(worldPosition);
  GetNode().SetLocalScale(1);
  objectVisual->UpdateLayer();
  InitData();
  SetFreeState(false);
  ObstaclesInMap::Of(*MapManager::Instance()).AddObject(cell, this);
  SetActive(true);
}

// Kinds that cannot be cleared override this with an empty body, which leaves ObstacleData null;
// the other methods check for that.
void Obstacle::InitData() {
  ObstacleData = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.Find(Id);
  if (!ObstacleData) throw std::runtime_error("it has no ObstacleMaterialData row");
  // Only a square footprint, such as 2 by 2, may be mirrored at random; a 2 by 1 keeps the
  // orientation it was drawn in.
  if (ObstacleData->width == ObstacleData->depth) objectVisual->RandomFlip();
  // What is cleared by watching an advert says so where it stands.
  objectVisual->ShowBadge(OriginCost().resourceType == ResourceType::VIDEO);
}

// Returning the node to the generator comes last, because from then on it may be given out for
// another obstacle.
void Obstacle::RemoveInMap() {
  const auto map = MapManager::Instance();
  Singleton::Of<Manager::MapFogManager>().StartFogOpen(tileMapPos).Forget();
  // The chest subscription and the selection timer both capture this object and would otherwise
  // act on its next use.
  exploitChestWithKey.Clear();
  CancelDelayedCalls();
  // The cell may already list a different obstacle, whose entry has to stay.
  if (ObstaclesInMap::Of(*map).GetObject(tileMapPos).Get() == this) ObstaclesInMap::Of(*map).RemoveObject(tileMapPos);
  // A selected one must not take its bubble into the pool.
  SetFreeState(ObstacleState == State::Selected || ObstacleState == State::Deselect);
  map->mapGenerator->Return(Id, GetNode());
}

// When out of reach, Select sets CantReach and CancelExploit then takes it back to Free and
// announces that. When in reach, a tap during Exploiting matches no branch and only shows the
// bounce.
void Obstacle::OnSelected(bool canReach, const Ref<Character::Character>& character) {
  ShowScaleEffect();
  if (!canReach) {
    Select(false, character);
    CancelExploit();
  } else if (ObstacleState == State::Free || ObstacleState == State::CantReach) {
    ObstacleState = State::Free;
    Select(true, character);
  } else if (ObstacleState == State::Deselect) {
    // Goes straight back to Selected without Select, so the timer of the first selection runs on.
    SetState(State::Selected);
  } else if (ObstacleState == State::Selected) {
    OnSecondTap();
  }
}

// The price is checked first, so a player who lacks both the means and the quest sees the offer
// and not the quest message.
void Obstacle::OnSecondTap() {
  if (!IsEnoughCost()) return TriggerModal();
  if (IsLockByQuest()) return ToastUtils::Show(LocalizationUtils::GetCommon("Require_quest_complete"));
  Exploit();
}

void Obstacle::Select(bool canReach, const Ref<Character::Character>& character) {
  if (!canReach) {
    ObstacleState = State::CantReach;
    return UiExtension::ShowCharacterCantReach(character, &GetNode(), GetNode().Position());
  }

  const int level = ObstacleData ? ObstacleData->levelRequirement.levelNumber : 0;
  // If the level is too low, the state stays Free. The timer below is then harmless, since
  // CancelExploit does nothing in that state.
  if (PlayerRequirementUtils::IsLevelEnough(level)) {
    SetState(State::Selected);
  } else {
    ToastUtils::Show(LocalizationUtils::GetCommon("Require_level_x", level));
  }
  // A timer left from an earlier selection would end this one before its full time.
  CancelDelayedCalls();
  // The tutorial gets no timer, so the obstacle stays selected however long the player takes.
  if (TutorialManager::IsShowing()) {
    TutorialManager::PublishTutorial(TutorialEvent::FindOutObstacle, {GetNode(), this});
  } else {
    After(SelectionSeconds, [this] { CancelExploit(); });
  }
  ShowScaleEffect();
}

// The path for every price: one paid by advert starts work only from the advert's callback, any
// other starts at once.
void Obstacle::Exploit() {
  if (OriginCost().resourceType != ResourceType::VIDEO) return StartCharacterExploit();
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // The advert answers later, when the obstacle may have left the map, hence the guard around the
  // start.
  adverts.SetAdsListener([start = WhileOnMap([this] { StartCharacterExploit(); })](int) { start(); }, {});
  adverts.ShowAds(AdsRewardPlacement::OBSTACLE, EarnSource::ObstacleExploit, Id);
}

void Obstacle::StartCharacterExploit() {
  exploitChestWithKey.Clear();
  // Without this the selection timer could fire during the work and set the obstacle free again.
  CancelDelayedCalls();
  objectVisual->ChangeAlpha(ExploitingAlpha);
  // Set before the work is published, so whoever receives the message already finds IsExploiting
  // true.
  SetState(State::Exploiting);
  VodeMessenger::Publish(Signals::ExploitObstacle, Ref<Character::WorkTarget>(this));
}

void Obstacle::CancelExploit() {
  CancelDelayedCalls();
  if (ObstacleState != State::Free) SetFreeState(true);
}

void Obstacle::SetFreeState(bool publish) {
  objectVisual->ChangeColor(Color::White());
  ObstacleState = State::Free;
  if (publish) SetState(State::Free);
}

void Obstacle::SetState(State state) {
  ObstacleState = state;
  VodeMessenger::Publish(Signals::ObstacleStateUpdate, {this, state});
}

// Relies on the answer arriving while PublishInbound runs: the subscription is local and ends with
// this method. If no success has been kept by then, whether through a failure or no answer at all,
// the obstacle is set free.
void Obstacle::CallLogicExploit() {
  _obstacleExploitOutbound.reset();
  SubscriptionBag answer;
  answer.On<Map::ObstacleExploitOutbound>([this](const Map::ObstacleExploitOutbound& result) {
    // Answers go to every listener, so those for other cells are skipped.
    if (result.Position == tileMapPos) OnFinishCallLogicExploit(result);
  });
  VodeMessenger::PublishInbound(Map::ObstacleExploitInbound{.Position = tileMapPos});
  if (!_obstacleExploitOutbound) CancelExploit();
}

void Obstacle::OnFinishCallLogicExploit(const Map::ObstacleExploitOutbound& result) {
  if (result.IsSuccess()) {
    _obstacleExploitOutbound = result;
  } else {
    ToastUtils::ShowLogicCode(result.ResultCode);
  }
}

Task<> Obstacle::OnFinishJobState() {
  // The request failed or was never sent, so the obstacle stays where it is.
  if (!_obstacleExploitOutbound) co_return;
  // Taken out before the wait below, so that a second call during the animation finds nothing and
  // returns.
  ExploitObstacleSuccess success{*std::exchange(_obstacleExploitOutbound, std::nullopt), this};
  co_await Pop(GetNode());

  // The old obstacle must leave the cell before a successor is registered under the same one.
  RemoveInMap();
  if (const int successor = success.Result.TypeAfterExploit; successor > 0) {
    success.ObstacleAfterExploit = MapManager::Instance()->mapGenerator->GenObstacleInMap(successor, tileMapPos);
  }
  PlayExploitEffects();
  // Published last, so that listeners receive the successor along with the result.
  VodeMessenger::Publish(Signals::ExploitObstacleSuccess, success);
}

void Obstacle::PlayExploitEffects() const {
  AudioManager::Current().PlayExploitSfx(Id);
  WorldSpaceUtils::SpawnFx(fxExploit, objectVisual->GetNode().Position());
}

// The returned function runs the action only if the object still exists, is active and has the
// same generation as now. If it was cleared and reused while a popup was open, the generations
// differ and nothing happens.
std::function<void()> Obstacle::WhileOnMap(std::function<void()> action) {
  return [self = Ref<Obstacle>(this), use = Generation(), action = std::move(action)] {
    if (self && self->IsActiveAndEnabled() && self->Generation() == use) action();
  };
}

void Obstacle::ShowHintQuest() const {
  MapManager::Instance()->pickItemController->GetHintQuest().Show(HintPosition());
}

void Obstacle::Focus(float duration) {
  if (MapManager::IsDestroy()) return;
  const auto focus = MapManager::Instance()->focusCameraOnItem;
  // Written to the map's own focus component, so the value stays there after this call.
  focus->transitionDuration = duration;
  focus->FocusCameraOnTarget(GetNode().Position() + Vec2(0, 1));
}

}  // namespace Game::Scripts::Obstacles
