#include "services/domain/gift_codes/gift_code_claim_service.h"

#include "foundation/json/json_service.h"
#include "foundation/toolkit/uuid.h"
#include "gamedata/backend_config.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_firestore.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "services/domain/gift_codes/gift_code_service.h"

namespace Com::Orvan::Vode::GiftCode {

namespace {

// The backend knows players by their id alone, however they signed in.
constexpr auto DefaultAuthProvider = OrvanGiftCode::AuthProvider::GOOGLE;

// Empty when the backend's rewards are not something that the game can grant.
std::optional<std::vector<Resource>> GrantableRewards(const std::string& code, const std::string& giftCodeData) {
  try {
    auto rewards = Adapter::JsonConverter::JsonService::Deserialize<std::vector<Resource>>(giftCodeData);
    if (RewardService::ValidateOutsideReward(rewards) == LogicCode::SUCCESS) return rewards;
  } catch (const std::exception& failure) {
    Log::Error("The rewards of the gift code {} cannot be read: {}", code, failure.what());
    return std::nullopt;
  }
  Log::Error("The gift code {} gives what the game cannot grant", code);
  return std::nullopt;
}

}  // namespace

Task<GiftCodeClaimOutbound> GiftCodeClaimService::ClaimGiftCode(GiftCodeClaimInbound request) {
  const auto underWay = _claim;
  const BackendEndpoint backend = BackendConfig::GiftCode();
  const OrvanGiftCode::GiftCodeService client(
      {backend.Host, backend.Port, backend.ApiVersion, backend.GameId, backend.SecretKey});
  const std::string playerId = Player::Id();
  const std::string code = OrvanGiftCode::Normalised(request.Code);
  OrvanGiftCode::GiftCodeOutbound outbound(DefaultAuthProvider, playerId, request.Code);
  // The backend takes a request of its own time only, which a device whose clock is wrong learns from the server.
  outbound.CreateTime = std::chrono::floor<std::chrono::seconds>(TimeManager::Time().time_since_epoch()).count();

  // A code whose rewards the game would refuse is left for the operator to mend, unspent.
  const auto check = co_await client.CheckGiftCode(outbound);
  if (check.Code != OrvanGiftCode::LogicCode::SUCCESS || !GrantableRewards(code, check.Data)) {
    co_return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  }
  // The backend answers a claim made again as it answered the first, whose answer may have been lost on its way, so
  // the save's record is what tells a claim already granted. While the records cannot be read the code is not claimed
  // at all: spent, it would be lost to the others who could claim it until they were mended.
  if (co_await IsGranted(playerId, code)) co_return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  const auto reply = co_await client.ClaimGiftCode(outbound);
  if (reply.IsStorageFull) co_return Refuse<GiftCodeClaimOutbound>(LogicCode::DISK_FULL);
  if (reply.Code != OrvanGiftCode::LogicCode::SUCCESS)
    co_return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  const auto rewards = GrantableRewards(code, reply.Data);
  if (!rewards) co_return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  if (playerId != Player::Id()) {
    Log::Error("The gift code {} was claimed for {}, who is no longer playing: they get it when they claim it again",
               code, playerId);
    co_return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  }
  if (_granted.contains(playerId + '\n' + code)) {
    co_return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  }
  co_return Grant(request.Code, code, *rewards);
}

// A record that cannot be read may be this code's, so the question fails rather than pass over it: the code waits
// until it is mended, and is never granted twice.
Task<bool> GiftCodeClaimService::IsGranted(std::string playerId, std::string code) {
  auto& cloud = Singleton::Of<NimbrelFirestore>();
  try {
    const auto claims = co_await cloud.GetQuerySnapshot(
        cloud.GetCollection(CollectionName::GIFT_CODE_CLAIM).WhereEqualTo(GiftCodeClaimLog::PLAYER_ID_FIELD, playerId));
    // An older game kept the code as it was typed.
    co_return std::ranges::any_of(claims, [&code](const Platform::DocumentSnapshot& claim) {
      const Value* claimed = claim.Data.Find(GiftCodeClaimLog::CODE_FIELD);
      return claimed && claimed->GetKind() == Platform::Value::Kind::Text &&
             OrvanGiftCode::Normalised(claimed->AsText()) == code;
    });
  } catch (const Platform::ServiceError& failure) {
    Log::Warning("The gift code {} is not granted while the claims cannot be read: {}", code, failure.what());
  }
  co_return true;
}

GiftCodeClaimOutbound GiftCodeClaimService::Grant(const std::string& code, const std::string& normalised,
                                                  const std::vector<Resource>& rewards) {
  _granted.insert(Player::Id() + '\n' + normalised);
  Singleton::Of<RewardService>().AddWithoutValidate(rewards, EarnSource::GiftCodeClaim, code);
  // The backend has spent the code, so its reward and the record of the claim go to the cloud at once, together. Until
  // the record is there, this run remembers the claim itself. The record is named by the player and the code, which is
  // granted to the player once: named by chance, it could take the place of an earlier claim's record in a run whose
  // draws repeat that one's, as a seeded run's do after a restart, and that code would then be granted again.
  ::Orvan::Core::Toolkit::PassOverIdDraws();
  const GiftCodeClaimLog log{
      .Id = ::Orvan::Core::Toolkit::NamedUuid(fmt::format("gift_code_claim\n{}\n{}", Player::Id(), normalised)),
      .PlayerId = Player::Id(),
      .Code = code,
      .Rewards = rewards,
      .ClaimTime = TimeManager::Time()};
  Platform::WriteBatch batch;
  Singleton::Of<NimbrelFirestore>().SaveDocument(batch, CollectionName::GIFT_CODE_CLAIM, log.Id, log);
  Singleton::Of<SnapshotService>().SaveWith(std::move(batch)).Forget();
  return {.Rewards = rewards};
}

}  // namespace Com::Orvan::Vode::GiftCode
