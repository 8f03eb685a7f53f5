// An obstacle on the island: a first tap selects it, a second orders it cleared, and it goes when the work is done.
#pragma once

#include <functional>
#include <optional>

#include "gamedata/sources.h"
#include "gamedata/tables/map_tables.h"
#include "world/view/map_obstacle.h"
#include "world/view/object_visual.h"
#include "world/view/obstacle_signals.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Character {
class Character;
}

namespace Game::Scripts::Obstacles {

// Pooled: Initialize starts each use. Attributes: fx-exploit.
class Obstacle : public Component, public ISelectAbleObject, public IMapObstacle {
 public:
  // How long a selection lasts, outside the tutorial.
  static constexpr double SelectionSeconds = 10;

  int Id = 0;
  Cell tileMapPos;
  // Where the working character stands; the reach test writes it.
  Cell PositionToTouch;
  Obstacles::ObstacleState ObstacleState = Obstacles::ObstacleState::Free;
  // Null for the kinds that are not cleared by hand.
  const Csv::ObstacleMaterialData::Entry* ObstacleData = nullptr;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Obstacle; }
  float MapDepth() const override;
  ObjectVisual& Visual() const { return *objectVisual; }
  // Where the price bubble and the quest hint attach.
  Node& Hint() const { return *_hint; }
  // The same place, unmoved by the bounce of a tap.
  Vec2 HintPosition() const { return GetNode().Position() + _hint->LocalPosition(); }
  // The strength that a character needs; below 1 for any.
  int Weight() const override { return ObstacleData ? ObstacleData->weight : 0; }
  bool IsExploiting() const override { return ObstacleState == Obstacles::ObstacleState::Exploiting; }
  bool CanSelectToExploit() const override { return ObstacleState == Obstacles::ObstacleState::Free; }
  bool IsLockByQuest() const;

  // Only for the kinds that can be selected.
  virtual const Csv::IGetObstaclePrice& ObstaclePriceData() const { return *ObstacleData; }
  const Resource& OriginCost() const { return ObstaclePriceData().GetOriginCost(); }
  // After the day's discount.
  Resource Cost() const;
  bool IsEnoughCost() const override;
  // Whether an advert could give what it costs.
  bool IsAdsAvailable() const;

  virtual void Initialize(int id, Cell cell, Vec2 worldPosition);
  // Also starts the reveal of the fog that clearing it opened.
  void RemoveInMap();

  // A tap; `character` is the one who can reach it, or who cannot.
  void OnSelected(bool canReach, const Ref<Character::Character>& character) override;
  void OnDeselected() override { SetState(Obstacles::ObstacleState::Deselect); }
  void CancelExploit() override;

  // The working character calls these as its animation begins and ends.
  void TriggerCollectObstacleMaterials() override { CallLogicExploit(); }
  Task<> OnFinishJobState() override;

  // What the family's work asks of it.
  std::shared_ptr<const Life> GetLife() const override { return Component::GetLife(); }
  int WorkKind() const override { return Id; }
  Cell WorkCell() const override { return tileMapPos; }
  Vec2 WorkPosition() const override { return GetNode().Position(); }
  Cell StandCell() const override { return PositionToTouch; }
  void SetStandCell(Cell cell) override { PositionToTouch = cell; }
  bool IsOpenToWork() const override;
  bool LeavesSuccessor() const override { return ObstacleData && ObstacleData->typeAfterExploit > 0; }
  void SelectForWork() override;
  bool IsOnIsland() const override { return IsActiveAndEnabled(); }
  bool IsSelected() const override { return ObstacleState == Obstacles::ObstacleState::Selected; }

  void ShowScaleEffect() override { Pop(GetNode()).Forget(); }
  void ShowHintQuest() const;
  void Focus(float duration);

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

  virtual void InitData();
  virtual SpendSource CostSource() const { return SpendSource::ObstacleExploit; }
  // Whether it has shown an offer.
  virtual bool TriggerPacks(const Resource& cost);
  virtual int GetTabShopToRecommend() const;
  virtual void Exploit();
  virtual void CallLogicExploit();

  void PlayExploitEffects() const;
  // For the answer of a popup or an advert, by when this obstacle may have gone.
  std::function<void()> WhileOnMap(std::function<void()> action);

  Ref<ObjectVisual> objectVisual;
  std::string fxExploit = "fx_exploit";

 private:
  void Select(bool canReach, const Ref<Character::Character>& character);
  void OnSecondTap();
  void TriggerModal();
  void StartCharacterExploit();
  void OnFinishCallLogicExploit(const Map::ObstacleExploitOutbound& result);
  void SetFreeState(bool publish);
  // Announces it.
  void SetState(Obstacles::ObstacleState state);

  Ref<Node> _hint;
  SubscriptionBag exploitChestWithKey;
  // Of the request that the work under way has sent, if that succeeded.
  std::optional<Map::ObstacleExploitOutbound> _obstacleExploitOutbound;
};

}  // namespace Game::Scripts::Obstacles

namespace Com::Orvan::Vode::ObstacleUtils {

inline bool IsCanHighlightObstacle(const Game::Scripts::Obstacles::Obstacle& obstacle) {
  return obstacle.CanSelectToExploit();
}

}  // namespace Com::Orvan::Vode::ObstacleUtils
