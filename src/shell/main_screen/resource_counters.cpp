// The main screen's counters of the storage and of the player's level, which share their arithmetic.
#include "shell/main_screen/player_level_view.h"
#include "shell/main_screen/text_storage_shower.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "services/domain/profile/profile_service.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

// Shares of the storage limit.
constexpr float StorageShownFrom = 0.9f;
// A multiple of the limit like the one above: with a limit of 100 the text appears at 90 and this
// threshold lies at 200.
constexpr float StorageRedFrom = 2;

float Share(int64_t part, int64_t whole) {
  // A whole of zero counts as full instead of being divided by. The casts keep the fraction: 45 of
  // 50 gives 0.9, where whole numbers would give 0.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

// The row of the next level holds the experience needed to reach it. Null means that the level is
// the highest.
const Csv::PlayerLevelData::Entry* LevelAfter(int level) {
  return VodeLoader::GetCsv<Csv::PlayerLevelData>().data.Find(level + 1);
}

}  // namespace

void TextStorageShower::Init() {
  TextResourceShower::Init();
  // A finished building can change the limit, and with it the share, while the stored amount stays
  // the same.
  _subscriptions.On(Signals::CompletedBuilding, [this] { ShowCapacity(); });
}

int64_t TextStorageShower::GetCurrentRealValue() const { return Player::Item().GetInventoryCapacity(); }

void TextStorageShower::RemoveSingleResource(const Resource& cost) {
  const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(cost.resourceId);
  // Known items with slot 0 leave the shown amount as it is; everything else is taken off by the
  // base class.
  if (!item || item->inventorySlot != 0) TextResourceShower::RemoveSingleResource(cost);
}

void TextStorageShower::OnRewardAddHandler(const RewardAddOutbound& result) {
  // These are the two sources whose items do not fly.
  if (result.Source != EarnSource::CraftCancel && result.Source != EarnSource::ItemBuy) return;
  for (const Resource& reward : result.Rewards) {
    if (reward.IsItem()) currentShowValue += reward.resourceNumber;
  }
  ShowCapacity();
}

void TextStorageShower::ShowCapacity() {
  const int64_t limit = Player::Building().GetInventoryLimit();
  const bool isNearlyFull = Share(currentShowValue, limit) >= StorageShownFrom;
  // Below the threshold the text is emptied: with a limit of 200, nothing shows at 179 and the
  // amount appears at 180.
  textResource->SetText(isNearlyFull ? TextUtils::GetTextLimitCap(currentShowValue, limit, StorageRedFrom) : "");
}

void PlayerLevelView::Bind(Binder& bind) {
  TextResourceShower::Bind(bind);
  bind(_slider, "bar");
  bind(_levelText, "level");
  bind(cellAvatarSelection, "profile");
}

void PlayerLevelView::Init() {
  TextResourceShower::Init();
  _subscriptions.On<Vode::Profile::ChangeAvatarOutbound>([this](const Vode::Profile::ChangeAvatarOutbound& result) {
    if (!result.IsSuccess()) return;
    UpdateProfile();
    ToastUtils::Show(LocalizationUtils::GetCommon("Update_successful"));
  });
  UpdateProfile();
  ShowStartValue();
}

void PlayerLevelView::UpdateProfile() {
  cellAvatarSelection->ShowProfile(Player::Auth().AvatarId, Player::Auth().FrameId, true);
}

void PlayerLevelView::GetStartValue() {
  TextResourceShower::GetStartValue();
  _currentShowLevel = Player::Money().Level;
}

void PlayerLevelView::OnForceUpdateHandler() {
  // Remembered first, because `ShowStartValue` moves the shown level to the real one.
  const int shownLevel = _currentShowLevel;
  ShowStartValue();
  // The jump has passed the icon that would have filled the bar.
  if (_currentShowLevel > shownLevel) VodeMessenger::Publish(Signals::AutoOpenModal, false);
}

void PlayerLevelView::OnFlyingItemReached(const Resource& resource) {
  const auto* next = LevelAfter(_currentShowLevel);
  if (!next || !IsMatchResource(resource)) return;
  // While the shown level lags, the real experience already belongs to a later level and cannot
  // bound the bar. Suppose the shown level needs 10 and stands at 8, while the player is one level
  // on with 1. The first icon makes 9, the second reaches 10 and turns the level with the bar at
  // 0, and the third makes 1, where the real value stops it.
  const bool isBehind = _currentShowLevel < Player::Money().Level;
  if (isBehind || currentShowValue < GetCurrentRealValue()) ++currentShowValue;
  if (isBehind && currentShowValue >= next->expRequired) {
    currentShowValue = 0;
    ++_currentShowLevel;
    // The bar has just filled, so the level-up popup that waited for it may now run.
    VodeMessenger::Publish(Signals::AutoOpenModal, false);
  }
  ShowCapacity();
}

void PlayerLevelView::ShowCapacity() {
  const auto* next = LevelAfter(_currentShowLevel);
  _levelText->SetNumber(_currentShowLevel);
  _slider->SetFill(next ? Share(currentShowValue, next->expRequired) : 1);
  // At the highest level there is no next row to read, so the bar stays full and a fixed text
  // replaces the numbers.
  if (!next) return textResource->SetKey("common/Max_level");
  textResource->SetText(TextUtils::GetTextLimitCap(currentShowValue, next->expRequired, 1));
}

}  // namespace Game::Scripts::UI
