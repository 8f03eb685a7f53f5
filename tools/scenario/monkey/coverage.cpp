#include "coverage.h"

#include "buildings/domain/messages.h"
#include "engine/core/type_name.h"
#include "engine/scene/templates.h"
#include "events/domain/messages.h"
#include "kernel/domain/messages.h"
#include "obstacles/domain/messages.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/merchants/messages.h"
#include "production/domain/animals/messages.h"
#include "production/domain/boost_up/messages.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/dining/messages.h"
#include "production/domain/fields/messages.h"
#include "quests/domain/messages.h"
#include "services/domain/community/community_service.h"
#include "services/domain/gift_codes/gift_code_claim_service.h"
#include "services/domain/mail/mail_services.h"
#include "services/domain/profile/profile_service.h"
#include "services/domain/review/review_service.h"
#include "shop/domain/adverts/messages.h"
#include "shop/domain/purchases/messages.h"
#include "startup/domain/messages.h"
#include "ui/ui_manager.h"

namespace Hearth::Scenario {
namespace {

using namespace Com::Orvan::Vode;

// The kit's gallery, and the frame that the packs share.
constexpr std::string_view KeylessModals[] = {"modal_kit", "modal_pack"};

std::string DescribeGaps(const char* what, const std::map<std::string, bool>& isReached) {
  std::vector<std::string> gaps;
  for (const auto& [name, reached] : isReached) {
    if (!reached) gaps.push_back(name);
  }
  return fmt::format("{} never reached: {}\n", what, fmt::join(gaps, " "));
}

}  // namespace

template <class... Requests>
void Coverage::WatchRequests() {
  const auto flagOf = [this](const std::string& name) { return &_isRequestReached[name.substr(name.rfind(':') + 1)]; };
  (VodeMessenger::SubscribeInbound<Requests>([flag = flagOf(Engine::TypeName(typeid(Requests)))] { *flag = true; }),
   ...);
}

void Coverage::Watch() {
  for (const std::string& address : Engine::Templates::Addresses()) {
    if (address.starts_with("modal_") && !std::ranges::count(KeylessModals, address))
      _isModalReached.try_emplace(address);
  }
  // Every request but the cheats.
  WatchRequests<
      Building::BuildingConstructInbound, Building::BuildingAddResourceInbound, Building::BuildingUpgradeInbound,
      Building::BuildingSpeedUpInbound, Building::BuildingCompleteInbound, Building::BuildingMoveToStorageInbound,
      Building::BuildingStartMoveInbound, Building::BuildingCancelMoveInbound, Building::BuildingCompleteMoveInbound,
      Building::BuildingResourceClaimInbound, Building::BuildingResourceSpeedUpInbound,
      Building::BuildingResourceWatchAdsInbound, Building::DecorationBuyInbound, Building::DecorationFreeInbound,
      Building::BuildingDestroyOnQuestInbound, Building::BuildingMoveOnQuestInbound, Building::CraftingSlotBuyInbound,
      Building::CompleteCraftingItemOnQuestInbound, DailyCheckIn::CheckInDailyClaimInbound,
      DailyTask::DailyTaskCompleteInbound, DailyTask::DailyTaskClaimMilestoneInbound, Ranking::RankingGetInbound,
      Ranking::RankingRewardGetInbound, Map::ObstacleExploitInbound, Map::BasketExploitInbound,
      Item::DynamiteShopBuyInbound, Item::DynamiteMapBuyInbound, OrderBoard::OrderBoardSendInbound,
      OrderBoard::OrderBoardQuickSendInbound, OrderBoard::OrderBoardDeleteInbound,
      OrderBoard::OrderBoardDeleteFinishInbound, OrderBoard::OrderBoardSpeedUpInbound,
      Merchant::MerchantOrderCompleteInbound, Merchant::MerchantOrderQuickCompleteInbound,
      Merchant::MerchantOrderChangeInbound, Merchant::MerchantOrderDeleteInbound, Merchant::MerchantInviteInbound,
      Merchant::MerchantRefreshAllInbound, Money::MoneyRegenInbound, Money::EnergyBuyInbound, Item::ItemBuyInbound,
      Item::ItemExchangeInbound, Item::ItemPackBuyInbound, Sync::SnapshotSelectInbound, Animal::AnimalFeedInbound,
      Animal::AnimalSpeedUpInbound, Animal::AnimalWatchAdsInbound, BoostUp::BoostUpActiveInbound,
      Craft::CraftStartInbound, Craft::CraftCancelInbound, Craft::CraftClaimInbound, Craft::CraftSpeedUpInbound,
      Craft::CraftTutorialSpeedUpInbound, Craft::CraftingWatchAdsInbound, Item::FoodEatInbound,
      Plant::PlantStartInbound, Plant::PlantClaimInbound, Plant::PlantSpeedUpInbound, Quest::QuestCompleteInbound,
      Quest::QuestConversationOpenInbound, Tutorial::TutorialStepSetInbound, Community::CommunityJoinInbound,
      GiftCode::GiftCodeClaimInbound, VodeMail::MailGetInbound, VodeMail::MailReadInbound, VodeMail::MailClaimInbound,
      Profile::ChangeNameInbound, Profile::ChangeAvatarInbound, Review::PlayerReviewInbound, Ads::AdsDailyViewInbound,
      Ads::AdsInShopViewInbound, Ads::AdsFreeInShopGetInbound, Ads::AdsDynamiteViewInbound,
      Purchase::IAPPurchaseInbound, Purchase::IAPEventPackGetInbound, Login::LoginInbound,
      Login::SwitchAccountInbound>();
}

void Coverage::NoteOpenModals() {
  const auto& ui = Game::Scripts::UiManager::Instance();
  for (const auto* modal : {ui.Modals().Top(), ui.AboveModals().Top()}) {
    if (modal) _isModalReached[modal->Key] = true;
  }
}

std::string Coverage::DescribeUnreached() const {
  return DescribeGaps("modals", _isModalReached) + DescribeGaps("requests", _isRequestReached);
}

}  // namespace Hearth::Scenario
