/*
 * Wires the game's features together in one constructor. It first gives the map serializer and the
 * map statistics the world rules that they call, then creates the handlers, and last the services
 * for saves, statistics and ranking updates. The class keeps no state of its own, as the
 * singletons hold what is created here.
 */
#include "login/domain/vode_logic.h"

#include "buildings/domain/building_handler.h"
#include "events/domain/check_in/daily_check_in_handler.h"
#include "events/domain/ranking/ranking_handler.h"
#include "events/domain/ranking/ranking_points.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/tracking/tracking_service.h"
#include "login/domain/login_handler.h"
#include "login/domain/sync_handler.h"
#include "minigames/domain/games/mini_game_handler.h"
#include "obstacles/domain/map_handler.h"
#include "orders/domain/board/order_board_handler.h"
#include "orders/domain/merchants/merchant_handler.h"
#include "player/domain/items/item_handler.h"
#include "player/domain/money/money_handler.h"
#include "production/domain/animals/animal_handler.h"
#include "production/domain/boost_up/boost_up_handler.h"
#include "production/domain/crafting/craft_handler.h"
#include "production/domain/fields/plant_handler.h"
#include "quests/domain/quest_handler.h"
#include "quests/domain/tutorial_handler.h"
#include "services/domain/community/community_handler.h"
#include "services/domain/gift_codes/gift_code_handler.h"
#include "services/domain/mail/mail_handler.h"
#include "services/domain/profile/profile_handler.h"
#include "services/domain/review/review_handler.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/adverts/ads_handler.h"
#include "shop/domain/purchases/purchase_handler.h"
#include "startup/domain/resource_cheat_handler.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/state/map_serializer.h"

namespace Com::Orvan::Vode {

// The order matters: it is the order in which the handlers hear of each other's results.
VodeLogic::VodeLogic() {
  // The islands' cloud document leaves out those that count as deleted, which the world's rules tell.
  Map::MapSerializer::LeaveOutWith(Map::MapUtils::IsMapDeleted);
  // And the statistics report the island shown, which the world's rules hold.
  Tracking::PlayerMapTracking::ShownIslandFrom(Map::CurrentIsland::Id);
  // Singleton::Of creates the object on first use, and each call is made for that effect alone. A
  // handler such as LoginHandler registers its answers in its constructor, so without its line
  // those requests would go unanswered unless other code had created it. A type that an earlier
  // constructor already asked for is not created again: its place in the order is that of its
  // first use.
  Singleton::Of<Ads::AdsHandler>();
  Singleton::Of<Animal::AnimalHandler>();
  Singleton::Of<Building::BuildingHandler>();
  Singleton::Of<DailyCheckIn::DailyCheckInHandler>();
  Singleton::Of<Craft::CraftHandler>();
  Singleton::Of<Item::ItemHandler>();
  Singleton::Of<Login::LoginHandler>();
  Singleton::Of<Map::MapHandler>();
  Singleton::Of<Money::MoneyHandler>();
  Singleton::Of<Plant::PlantHandler>();
  Singleton::Of<Quest::QuestHandler>();
  Singleton::Of<Cheat::ResourceCheatHandler>();
  // Its constructor also creates SnapshotHandlerService, which it names as the one that answers.
  Singleton::Of<Sync::SyncHandler>();
  Singleton::Of<Purchase::PurchaseHandler>();
  Singleton::Of<Tutorial::TutorialHandler>();
  Singleton::Of<Community::CommunityHandler>();
  Singleton::Of<Ranking::RankingHandler>();
  Singleton::Of<Profile::ProfileHandler>();
  Singleton::Of<GiftCode::GiftCodeHandler>();
  Singleton::Of<Merchant::MerchantHandler>();
  Singleton::Of<OrderBoard::OrderBoardHandler>();
  Singleton::Of<VodeMail::MailHandler>();
  Singleton::Of<Review::ReviewHandler>();
  Singleton::Of<MiniGame::MiniGameHandler>();
  Singleton::Of<BoostUp::BoostUpHandler>();

  Singleton::Of<SnapshotService>();
  // The constructor registers for the timed update and subscribes to the new-day and pause
  // signals. Without this line, online time would not be counted until some feature first asked
  // for the service.
  Singleton::Of<Tracking::TrackingService>();
  Singleton::Of<Ranking::RankingUpdateService>();
}

}  // namespace Com::Orvan::Vode
