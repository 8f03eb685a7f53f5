/*
 * Keeps codes and claims as rows in the online database and works out from them, at the moment of
 * asking, whether a code may be claimed. No number of uses left is stored: the claim rows are
 * counted against the code's allowance. Check only reads, while Claim runs Check and records a new
 * claim. Add normalises the code itself; the other two compare it as given.
 */
#include "platform/local/server/gift_codes.h"

#include <algorithm>
#include <cctype>

#include "engine/time/clocks.h"
#include "platform/local/storage/database.h"
#include "platform/local/storage/stored_json.h"

namespace Hearth::Platform {

std::string NormaliseGiftCode(std::string_view code) {
  constexpr auto Spaces = " \t\r\n\v\f";
  // For a blank code the search finds nothing, so the whole view is removed. The search from the
  // end then gives npos, which wraps to 0 when 1 is added, and the result is empty.
  code.remove_prefix(std::min(code.find_first_not_of(Spaces), code.size()));
  std::string upper(code.substr(0, code.find_last_not_of(Spaces) + 1));
  std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

bool GiftCodes::Add(const GiftCode& gift) {
  // No expiry is stored as the latest time there is, so the comparison with the present needs no
  // case for it.
  const std::int64_t expiry = gift.Expiry.value_or(Engine::DateTime::max()).time_since_epoch().count();
  return _online.Execute(
             "INSERT OR IGNORE INTO gift_codes VALUES(?, ?, ?, ?, ?)",
             {NormaliseGiftCode(gift.Code), ToStoredJson(ToValue(gift.Rewards)), gift.Uses, expiry, gift.Group}) > 0;
}

GiftAnswer GiftCodes::Check(const std::string& code, const std::string& playerId) const {
  enum Column { Rewards, IsClaimed, IsUsed, IsExpired, IsGroupClaimed };
  constexpr auto Sql = R"(
    SELECT rewards,
           EXISTS(SELECT 1 FROM gift_claims WHERE code = ?1 AND player_id = ?2),
           uses <= (SELECT COUNT(*) FROM gift_claims WHERE code = ?1),
           expiry_time < ?3,
           code_group != '' AND code_group IN (SELECT code_group FROM gift_claims JOIN gift_codes USING(code)
                                               WHERE player_id = ?2)
    FROM gift_codes WHERE code = ?1)";
  const auto rows = _online.Select(Sql, {code, playerId, Engine::WallClock::Now().time_since_epoch().count()});
  if (rows.empty()) return {BackendCode::GiftCodeNotFound};

  const Database::Row& gift = rows.front();
  // The player's own claim is answered again as it was, whatever has become of the code since: its first answer may
  // never have reached the game.
  if (gift[IsClaimed] == "1") return {BackendCode::Success, gift[Rewards], true};
  // The order decides the answer where several reasons hold: a code both used up and expired is
  // answered as used. With one use allowed and one claim by another player, 1 <= 1 makes it used.
  if (gift[IsUsed] == "1") return {BackendCode::GiftCodeUsed};
  if (gift[IsExpired] == "1") return {BackendCode::GiftCodeExpired};
  if (gift[IsGroupClaimed] == "1") return {BackendCode::GiftCodeGroupClaimed};
  return {BackendCode::Success, gift[Rewards]};
}

GiftAnswer GiftCodes::Claim(const std::string& code, const std::string& playerId) {
  GiftAnswer answer;
  // The check and the insert share a transaction, so the claim rests on what was counted within
  // it. An earlier claim adds no row, since rows are what the uses are counted by.
  _online.Transact([&] {
    answer = Check(code, playerId);
    if (answer.Code == BackendCode::Success && !answer.IsClaimedBefore) {
      _online.Execute("INSERT INTO gift_claims VALUES(?, ?)", {code, playerId});
    }
  });
  return answer;
}

}  // namespace Hearth::Platform
