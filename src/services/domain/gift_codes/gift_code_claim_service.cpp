#include "services/domain/gift_codes/gift_code_claim_service.h"

#include "foundation/json/json_service.h"
#include "gamedata/backend_config.h"
#include "player/domain/player.h"
#include "player/domain/resources/reward_service.h"
#include "services/domain/gift_codes/gift_code_service.h"

namespace Com::Orvan::Vode::GiftCode {

// The backend knows players by their id alone, however they signed in.
constexpr auto DefaultAuthProvider = OrvanGiftCode::AuthProvider::GOOGLE;
// Well below what would overflow a balance.
constexpr int64_t LargestReward = 1'000'000'000'000;

Task<GiftCodeClaimOutbound> GiftCodeClaimService::ClaimGiftCode(GiftCodeClaimInbound request) {
  const BackendEndpoint backend = BackendConfig::GiftCode();
  const OrvanGiftCode::GiftCodeService client(
      {backend.Host, backend.Port, backend.ApiVersion, backend.GameId, backend.SecretKey});
  const auto reply = co_await client.ClaimGiftCode({DefaultAuthProvider, Player::Id(), request.Code});
  co_return OnClaimGiftCode(request.Code, reply.Code, reply.Data);
}

GiftCodeClaimOutbound GiftCodeClaimService::OnClaimGiftCode(const std::string& code, int logicCode,
                                                            const std::string& giftCodeData) {
  if (logicCode != OrvanGiftCode::LogicCode::SUCCESS)
    return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  try {
    const auto rewards = Adapter::JsonConverter::JsonService::Deserialize<std::vector<Resource>>(giftCodeData);
    for (const Resource& reward : rewards) {
      if (reward.resourceNumber > LargestReward) throw std::range_error("a number is too large");
    }
    Singleton::Of<RewardService>().AddWithoutValidate(rewards, EarnSource::GiftCodeClaim, code);
    return {.Rewards = rewards};
  } catch (const std::exception& failure) {
    Log::Error("A gift code's rewards cannot be granted: {}", failure.what());
    return Refuse<GiftCodeClaimOutbound>(LogicCode::INVALID_INPUT_DATA);
  }
}

GiftCodeHandler::GiftCodeHandler() {
  VodeMessenger::Answer(Singleton::Of<GiftCodeClaimService>(), &GiftCodeClaimService::ClaimGiftCode);
}

}  // namespace Com::Orvan::Vode::GiftCode
