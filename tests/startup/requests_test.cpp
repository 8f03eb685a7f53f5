// Every request reaches the handler of its feature, which answers it even when the request names nothing that exists.
#include "buildings/domain/messages.h"
#include "events/domain/messages.h"
#include "kernel/domain/messages.h"
#include "minigames/domain/album/messages.h"
#include "minigames/domain/games/messages.h"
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
#include "support/game_fixture.h"

namespace Hearth::Testing {
namespace {

using namespace Ads;
using namespace Animal;
using namespace BoostUp;
using namespace Building;
using namespace Community;
using namespace Craft;
using namespace DailyCheckIn;
using namespace DailyTask;
using namespace GiftCode;
using namespace Item;
using namespace Login;
using namespace Map;
using namespace Merchant;
using namespace MiniGame;
using namespace Money;
using namespace OrderBoard;
using namespace Plant;
using namespace Profile;
using namespace Purchase;
using namespace Quest;
using namespace Ranking;
using namespace Review;
using namespace Sync;
using namespace Tutorial;
using namespace VodeMail;

// GoogleTest builds a new fixture object for each request type, so every case has its own boot,
// login and teardown and no request can lean on what another one changed. The body is empty
// because GameFixture does all the work; the template parameter serves only to give each request
// its own test class. Since TYPED_TEST derives from RequestsTest<TypeParam>, a dependent base,
// inherited names are not found unqualified in the test body, which is why it writes GameFixture::
// before them.
template <class Request>
class RequestsTest : public GameFixture {};

// The result that answers each request.
template <class Request>
struct AnswerOf;
// Writes one full specialisation of AnswerOf, so that ANSWERED_BY(CraftStartInbound,
// CraftStartOutbound) makes AnswerOf<CraftStartInbound>::Type mean CraftStartOutbound. The primary
// template is declared but never defined: a request listed in Requests without a pair here stops
// the build instead of failing at run time, and two pairs for one request are a redefinition. The
// reverse is silent, as a pair whose request is missing from Requests compiles but is not tested.
#define ANSWERED_BY(Request, Result) \
  template <>                        \
  struct AnswerOf<Request> {         \
    using Type = Result;             \
  };
// Adding a request takes two edits, a pair here and an entry in Requests. The names resolve
// through the using directives above, so a name that two of those namespaces both declared would
// be ambiguous and would need its qualifier. The second name decides what Send listens for: with
// the wrong result type it would step through all 3600 frames and then report the request as
// unanswered, even though its handler had published something else.
ANSWERED_BY(AdsDailyViewInbound, AdsDailyViewOutbound)
ANSWERED_BY(AdsDynamiteViewInbound, AdsDynamiteViewOutbound)
ANSWERED_BY(AdsFreeInShopGetInbound, AdsFreeInShopGetOutbound)
ANSWERED_BY(AdsInShopViewInbound, AdsInShopViewOutbound)
ANSWERED_BY(AnimalFeedInbound, AnimalFeedOutbound)
ANSWERED_BY(AnimalSpeedUpInbound, AnimalSpeedUpOutbound)
ANSWERED_BY(AnimalWatchAdsInbound, AnimalWatchAdsOutbound)
ANSWERED_BY(BoostUpActiveInbound, BoostUpActiveOutbound)
ANSWERED_BY(BuildingAddResourceInbound, BuildingAddResourceOutbound)
ANSWERED_BY(BuildingCancelMoveInbound, BuildingCancelMoveOutbound)
ANSWERED_BY(BuildingCompleteInbound, BuildingCompleteOutbound)
ANSWERED_BY(BuildingCompleteMoveInbound, BuildingCompleteMoveOutbound)
ANSWERED_BY(BuildingConstructInbound, BuildingConstructOutbound)
ANSWERED_BY(BuildingDestroyOnQuestInbound, BuildingDestroyOnQuestOutbound)
ANSWERED_BY(BuildingMoveOnQuestInbound, BuildingMoveOnQuestOutbound)
ANSWERED_BY(BuildingMoveToStorageInbound, BuildingMoveToStorageOutbound)
ANSWERED_BY(BuildingResourceClaimInbound, BuildingResourceClaimOutbound)
ANSWERED_BY(BuildingResourceSpeedUpInbound, BuildingResourceSpeedUpOutbound)
ANSWERED_BY(BuildingResourceWatchAdsInbound, BuildingResourceWatchAdsOutbound)
ANSWERED_BY(BuildingSpeedUpInbound, BuildingSpeedUpOutbound)
ANSWERED_BY(BuildingStartMoveInbound, BuildingStartMoveOutbound)
ANSWERED_BY(BuildingUpgradeInbound, BuildingUpgradeOutbound)
ANSWERED_BY(CompleteCraftingItemOnQuestInbound, CompleteCraftingItemOnQuestOutbound)
ANSWERED_BY(CraftingSlotBuyInbound, CraftingSlotBuyOutbound)
ANSWERED_BY(DecorationBuyInbound, DecorationBuyOutbound)
ANSWERED_BY(DecorationFreeInbound, DecorationFreeOutbound)
ANSWERED_BY(CommunityJoinInbound, CommunityJoinOutbound)
ANSWERED_BY(CraftCancelInbound, CraftCancelOutbound)
ANSWERED_BY(CraftClaimInbound, CraftClaimOutbound)
ANSWERED_BY(CraftSpeedUpInbound, CraftSpeedUpOutbound)
ANSWERED_BY(CraftStartInbound, CraftStartOutbound)
ANSWERED_BY(CraftTutorialSpeedUpInbound, CraftTutorialSpeedUpOutbound)
ANSWERED_BY(CraftingWatchAdsInbound, CraftingWatchAdsOutbound)
ANSWERED_BY(CheckInDailyClaimInbound, CheckInDailyClaimOutbound)
ANSWERED_BY(DailyTaskClaimMilestoneInbound, DailyTaskClaimMilestoneOutbound)
ANSWERED_BY(DailyTaskCompleteInbound, DailyTaskCompleteOutbound)
ANSWERED_BY(MailClaimInbound, MailClaimOutbound)
ANSWERED_BY(MailGetInbound, MailGetOutbound)
ANSWERED_BY(MailReadInbound, MailReadOutbound)
ANSWERED_BY(GiftCodeClaimInbound, GiftCodeClaimOutbound)
ANSWERED_BY(DynamiteMapBuyInbound, DynamiteMapBuyOutbound)
ANSWERED_BY(DynamiteShopBuyInbound, DynamiteShopBuyOutbound)
ANSWERED_BY(FoodEatInbound, FoodEatOutbound)
ANSWERED_BY(ItemBuyInbound, ItemBuyOutbound)
ANSWERED_BY(ItemExchangeInbound, ItemExchangeOutbound)
ANSWERED_BY(ItemPackBuyInbound, ItemPackBuyOutbound)
ANSWERED_BY(LoginInbound, LoginOutbound)
ANSWERED_BY(SwitchAccountInbound, SwitchAccountOutbound)
ANSWERED_BY(BasketExploitInbound, BasketExploitOutbound)
ANSWERED_BY(ObstacleExploitInbound, ObstacleExploitOutbound)
ANSWERED_BY(MerchantInviteInbound, MerchantInviteOutbound)
ANSWERED_BY(MerchantOrderChangeInbound, MerchantOrderChangeOutbound)
ANSWERED_BY(MerchantOrderCompleteInbound, MerchantOrderCompleteOutbound)
ANSWERED_BY(MerchantOrderDeleteInbound, MerchantOrderDeleteOutbound)
ANSWERED_BY(MerchantOrderQuickCompleteInbound, MerchantOrderQuickCompleteOutbound)
ANSWERED_BY(MerchantRefreshAllInbound, MerchantRefreshAllOutbound)
ANSWERED_BY(MiniGameAdsBonusInbound, MiniGameAdsBonusOutbound)
ANSWERED_BY(MiniGameAdsTicketInbound, MiniGameAdsTicketOutbound)
ANSWERED_BY(MiniGameCompleteInbound, MiniGameCompleteOutbound)
ANSWERED_BY(MiniGamePlayInbound, MiniGamePlayOutbound)
ANSWERED_BY(EnergyBuyInbound, EnergyBuyOutbound)
ANSWERED_BY(MoneyRegenInbound, MoneyRegenOutbound)
ANSWERED_BY(PuzzleCompleteInbound, PuzzleCompleteOutbound)
ANSWERED_BY(PuzzleDisplayInbound, PuzzleDisplayOutbound)
ANSWERED_BY(PuzzleMilestoneClaimInbound, PuzzleMilestoneClaimOutbound)
ANSWERED_BY(OrderBoardDeleteFinishInbound, OrderBoardDeleteFinishOutbound)
ANSWERED_BY(OrderBoardDeleteInbound, OrderBoardDeleteOutbound)
ANSWERED_BY(OrderBoardQuickSendInbound, OrderBoardQuickSendOutbound)
ANSWERED_BY(OrderBoardSendInbound, OrderBoardSendOutbound)
ANSWERED_BY(OrderBoardSpeedUpInbound, OrderBoardSpeedUpOutbound)
ANSWERED_BY(PlantClaimInbound, PlantClaimOutbound)
ANSWERED_BY(PlantSpeedUpInbound, PlantSpeedUpOutbound)
ANSWERED_BY(PlantStartInbound, PlantStartOutbound)
ANSWERED_BY(ChangeAvatarInbound, ChangeAvatarOutbound)
ANSWERED_BY(ChangeNameInbound, ChangeNameOutbound)
ANSWERED_BY(IAPEventPackGetInbound, IAPEventPackGetOutbound)
ANSWERED_BY(IAPPurchaseInbound, IAPPurchaseOutbound)
ANSWERED_BY(QuestCompleteInbound, QuestCompleteOutbound)
ANSWERED_BY(QuestConversationOpenInbound, QuestConversationOpenOutbound)
ANSWERED_BY(RankingGetInbound, RankingGetOutbound)
ANSWERED_BY(RankingRewardGetInbound, RankingRewardGetOutbound)
ANSWERED_BY(PlayerReviewInbound, PlayerReviewOutbound)
ANSWERED_BY(SnapshotSelectInbound, SnapshotSelectOutbound)
ANSWERED_BY(TutorialStepSetInbound, TutorialStepSetOutbound)
#undef ANSWERED_BY

using Requests = testing::Types<
    AdsDailyViewInbound, AdsDynamiteViewInbound, AdsFreeInShopGetInbound, AdsInShopViewInbound, AnimalFeedInbound,
    AnimalSpeedUpInbound, AnimalWatchAdsInbound, BoostUpActiveInbound, BuildingAddResourceInbound,
    BuildingCancelMoveInbound, BuildingCompleteInbound, BuildingCompleteMoveInbound, BuildingConstructInbound,
    BuildingDestroyOnQuestInbound, BuildingMoveOnQuestInbound, BuildingMoveToStorageInbound,
    BuildingResourceClaimInbound, BuildingResourceSpeedUpInbound, BuildingResourceWatchAdsInbound,
    BuildingSpeedUpInbound, BuildingStartMoveInbound, BuildingUpgradeInbound, CompleteCraftingItemOnQuestInbound,
    CraftingSlotBuyInbound, DecorationBuyInbound, DecorationFreeInbound, CommunityJoinInbound, CraftCancelInbound,
    CraftClaimInbound, CraftSpeedUpInbound, CraftStartInbound, CraftTutorialSpeedUpInbound, CraftingWatchAdsInbound,
    CheckInDailyClaimInbound, DailyTaskClaimMilestoneInbound, DailyTaskCompleteInbound, MailClaimInbound,
    MailGetInbound, MailReadInbound, GiftCodeClaimInbound, DynamiteMapBuyInbound, DynamiteShopBuyInbound,
    FoodEatInbound, ItemBuyInbound, ItemExchangeInbound, ItemPackBuyInbound, LoginInbound, SwitchAccountInbound,
    BasketExploitInbound, ObstacleExploitInbound, MerchantInviteInbound, MerchantOrderChangeInbound,
    MerchantOrderCompleteInbound, MerchantOrderDeleteInbound, MerchantOrderQuickCompleteInbound,
    MerchantRefreshAllInbound, MiniGameAdsBonusInbound, MiniGameAdsTicketInbound, MiniGameCompleteInbound,
    MiniGamePlayInbound, EnergyBuyInbound, MoneyRegenInbound, PuzzleCompleteInbound, PuzzleDisplayInbound,
    PuzzleMilestoneClaimInbound, OrderBoardDeleteFinishInbound, OrderBoardDeleteInbound, OrderBoardQuickSendInbound,
    OrderBoardSendInbound, OrderBoardSpeedUpInbound, PlantClaimInbound, PlantSpeedUpInbound, PlantStartInbound,
    ChangeAvatarInbound, ChangeNameInbound, IAPEventPackGetInbound, IAPPurchaseInbound, QuestCompleteInbound,
    QuestConversationOpenInbound, RankingGetInbound, RankingRewardGetInbound, PlayerReviewInbound,
    SnapshotSelectInbound, TutorialStepSetInbound>;
// Must stand before the first TYPED_TEST of the suite, which is then instantiated once for each
// entry of the list. By default the tests are named by position, so AdsDailyViewInbound runs as
// RequestsTest/0 and AdsDynamiteViewInbound as RequestsTest/1. Inserting an entry in the middle
// renumbers all that follow, which matters to anyone who filters by test name; appending at the
// end does not.
TYPED_TEST_SUITE(RequestsTest, Requests);

// SetUp has already booted the game and logged a guest in, or thrown, so the request meets a
// running game; for LoginInbound this is a second login within the same run. Only the arrival of a
// result is checked, not its code, so a refusal passes as well as a success. The other half of the
// check is in the destructor of RuntimeFixture, which fails the test if the handler logged an
// error that nobody took.
TYPED_TEST(RequestsTest, AnEmptyRequestIsAnswered) {
  using Result = typename AnswerOf<TypeParam>::Type;
  // TypeParam() value-initialises the request, so it carries nothing but its defaults. Send throws
  // when no result of the paired type comes within its frame limit, and this turns that, or any
  // other exception that leaves Send, into a failure of this one request. The expectation is not
  // fatal, so the check for purchases below still runs after it. Result must be given explicitly,
  // while the request type is deduced from the argument.
  EXPECT_NO_THROW(GameFixture::Send<Result>(TypeParam()));
  // A payment is only asked for a product of the catalogue, so one without rewards is a fault of the tables.
  if constexpr (std::is_same_v<TypeParam, IAPPurchaseInbound>) {
    // ElementsAre wants exactly one error with these words, so none, or a second one beside it,
    // fails the test. Taking the errors also empties the capture; without this line the expected
    // error would still be there in the destructor of RuntimeFixture and fail the test. For the
    // other request types the branch is discarded at compile time and their errors stay in the
    // capture, to be caught there.
    EXPECT_THAT(GameFixture::TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no reward")));
  }
}

}  // namespace
}  // namespace Hearth::Testing
