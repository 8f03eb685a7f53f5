// The modal in which a building is upgraded, or its next foundation step built. It pages through a list of buildings.
#pragma once

#include "buildings/domain/messages.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "buildings/view/upgrade/requirement_item_upgrade_view.h"
#include "ui/modals/game_modal.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Buildings {

class ModalUpgradeBuilding : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;

 private:
  using Record = Shared<Vode::Building::PlayerBuildingInMap>;

  void Bind(Binder& bind) override;
  void Subscribe();
  int Count() const { return static_cast<int>(_buildingInMaps.size()); }

  void ShowUI();
  void SetupUIRequireItems();
  void SetupUIBuildingInfo();
  void UpdateTotalPrice();
  void ShowTutorial();
  void ShowTutorialLackResource();

  void OnClickNext();
  void OnClickPrevious();
  Task<> ChangeBuilding();

  void OnClickUpgrade();
  void OnClickSpeedUp();
  Task<> OnClickFind(Resource cost);
  void ShowQuickFindTrack();
  void OnBuildingAddResource(const Vode::Building::BuildingAddResourceOutbound& result);
  void OnUpgradeBuilding(const Vode::Building::BuildingUpgradeOutbound& result);

  std::vector<Record> _buildingInMaps;
  int _currentIndex = 0;
  // The one that is shown, and the costs of its next id.
  Record _selectedBuilding;
  std::vector<Resource> _costs;
  bool _isLevelEnough = true;
  int64_t _originTotalPrice = 0;
  int64_t _totalPrice = 0;
  PooledViews<RequirementItemUpgradeView> _requirementItemViews{RequirementItemUpgradeView::Address};

  Ref<Button> _buttonSpeedUp, _buttonUpgrade, _buttonNext, _buttonPrevious;
  Ref<Label> _textSpeedUpPrice, _textNextLevel, _textBuildingName, _textInfo;
  Ref<Image> _imageBuilding;
  Ref<Node> _requirements;
  Ref<PageDotView> _pageDotView;
  Ref<BoostUpIcon> _boostUpIcon;
};

}  // namespace Game::Scripts::Buildings
