/*
 * Signs a gift code request, posts it as a form to the backend and turns the answer into a
 * GiftCodeInbound. Checking and claiming differ only in their route and share MakeRequest, which
 * sends once and does not retry. Callers learn of a failure from the inbound's code, since service
 * and parse errors are caught here.
 */
#include "services/domain/gift_codes/gift_code_service.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "platform/http/http_client.h"
#include "platform/service_error.h"

namespace OrvanGiftCode {

using namespace Hearth::Engine;
using namespace Hearth::Platform;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;

namespace {

namespace Route {
constexpr auto CHECK_ROUTE = "giftcode/check";
constexpr auto CLAIM_ROUTE = "giftcode/claim";
}  // namespace Route

// Code is read first because it decides whether the data is looked for: with 51, Data stays empty.
// Returning a Reply as its base loses nothing, as it adds no fields.
struct Reply : GiftCodeInbound {
  void Describe(Com::Orvan::Vode::Fields& field) {
    field(Code, "code");
    if (Code == LogicCode::SUCCESS) field(Data, "data");
  }
};

// The status of a reply from a backend whose disk has no room for the claim.
constexpr int StatusStorageFull = 507;

}  // namespace

std::string Normalised(std::string code) {
  constexpr auto Blanks = " \t\n\v\f\r";
  // In a code of blanks only, the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased. Otherwise " ab1\n" becomes " ab1" here, then "ab1", then "AB1".
  code.erase(code.find_last_not_of(Blanks) + 1);
  code.erase(0, code.find_first_not_of(Blanks));
  // toupper is undefined for negative values, which a plain char may hold for non-ASCII bytes.
  for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return code;
}

// The time is taken once, so the signed time and the one in the form are the same.
GiftCodeOutbound::GiftCodeOutbound(AuthProvider provider, std::string token, std::string code)
    : Provider(provider),
      Token(std::move(token)),
      Code(std::move(code)),
      CreateTime(std::chrono::floor<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count()) {}

std::string GiftCodeOutbound::GetSignature(int gameId) const {
  // The parts are joined without separators, so their order matters: GOOGLE, token "t", code "
  // ab", game 7 and time 100 give "2tAB7100".
  return fmt::format("{}{}{}{}{}", static_cast<int>(Provider), Token, Normalised(Code), gameId, CreateTime);
}

std::string GiftCodeOutbound::CreateHash(const std::string& secret, int gameId) const {
  return Orvan::Core::Toolkit::HashService::Hash(GetSignature(gameId) + secret);
}

Task<GiftCodeInbound> GiftCodeService::CheckGiftCode(const GiftCodeOutbound& outbound) const {
  return MakeRequest(outbound, Route::CHECK_ROUTE);
}

Task<GiftCodeInbound> GiftCodeService::ClaimGiftCode(const GiftCodeOutbound& outbound) const {
  return MakeRequest(outbound, Route::CLAIM_ROUTE);
}

// Both parameters are taken by value: the coroutine keeps its own copies, while a caller's
// reference could end during the wait.
Task<GiftCodeInbound> GiftCodeService::MakeRequest(GiftCodeOutbound outbound, std::string route) const {
  if (!outbound.IsValid()) co_return GiftCodeInbound{.Code = LogicCode::INVALID_INPUT_DATA};
  HttpRequest request{.Url = BackendUrl(_option.Host, _option.Port, route),
                      .Headers = {{"api_version", std::to_string(_option.ApiVersion)}}};
  request.SetForm({{"auth_provider", std::to_string(static_cast<int>(outbound.Provider))},
                   {"auth_token", outbound.Token},
                   {"code", outbound.Code},
                   {"game_id", std::to_string(_option.GameId)},
                   {"create_time", std::to_string(outbound.CreateTime)},
                   {"hash", outbound.CreateHash(_option.SecretKey, _option.GameId)}});
  try {
    const HttpResponse response = co_await Singleton::Of<HttpClient>().Send(std::move(request));
    // Tested before the body is parsed; the flag tells this case from other server errors.
    if (response.Status == StatusStorageFull)
      co_return GiftCodeInbound{.Code = LogicCode::SERVER_ERROR, .IsStorageFull = true};
    co_return JsonService::Deserialize<Reply>(response.Body);
  } catch (const ValueError& failure) {
    Log::Error("The reply of {} cannot be read: {}", route, failure.what());
  } catch (const ServiceError& failure) {
    Log::Warning("No reply from {}: {}", route, failure.what());
  }
  // Both handlers end here, and a default inbound carries FAIL.
  co_return GiftCodeInbound();
}

}  // namespace OrvanGiftCode
