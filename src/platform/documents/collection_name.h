// The collections of the document store, which the game and the server side both name.
#pragma once

namespace Hearth::Platform::CollectionName {

// One document a player, under the player's id.
inline constexpr auto PLAYER_AUTHENTICATION = "player_authentication";
inline constexpr auto PLAYER_MONEY = "player_money";
inline constexpr auto PLAYER_ITEM = "player_item";
inline constexpr auto PLAYER_BUILDING = "player_building";
inline constexpr auto PLAYER_MAP = "player_map";
inline constexpr auto PLAYER_QUEST = "player_quest";
inline constexpr auto PLAYER_DAILY_REWARD = "player_daily_reward";
inline constexpr auto PLAYER_TRACKING = "player_tracking";
inline constexpr auto PLAYER_SEGMENT = "player_segment";
inline constexpr auto PLAYER_RANKING = "player_ranking";

inline constexpr auto PLAYER_MAIL = "player_mail";
inline constexpr auto SERVER_ADMIN = "server_admin";
inline constexpr auto SERVER_RANKING = "server_ranking";
inline constexpr auto SYSTEM_MAIL = "system_mail";
inline constexpr auto IAP_TRANSACTION = "iap_transaction";
inline constexpr auto GIFT_CODE_CLAIM = "gift_code_claim";

}  // namespace Hearth::Platform::CollectionName
