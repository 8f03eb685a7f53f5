// The outcome of every operation that a feature performs for the player. The numbers are shown to the player, sent to
// the backend and stored, so they never change; string table "logic_code" has a text for each.
#pragma once

namespace Com::Orvan::Vode::Base {

// Plain integers, because an unknown code from an outside service passes through unchanged.
struct LogicCode {
  // General
  static constexpr int SUCCESS = 0;
  // Two constants with the same number would compile without complaint, so each new one has to be
  // checked against the list by hand. SUCCESS is the only zero, so a comparison with it also
  // catches nonzero codes that have no constant.
  static constexpr int FAILED = 1;
  // 2 to 4 have no constant. Such a gap does not prove a number unused, since codes are stored and
  // outside ones pass through unchanged.
  static constexpr int INVALID_INPUT_DATA = 5;
  // The general shortage. Mini-game tickets (442) and ranking points (307) have codes of their
  // own, which a test for 6 misses.
  static constexpr int NOT_ENOUGH_RESOURCES = 6;
  static constexpr int PLAYER_ALREADY_LOGIN = 10;
  // The opposite of the code above: 10 is for a player who is logged in already, 11 for one who is
  // not.
  static constexpr int PLAYER_NOT_LOGIN = 11;
  static constexpr int PLAYER_BAN = 12;
  static constexpr int FEATURE_NOT_UNLOCKED = 30;
  static constexpr int DATA_CONFLICTED = 31;
  static constexpr int MULTIPLE_ACCOUNT_LOGIN = 32;
  // The save lacks a part or holds one that is not its own; it is left as it is.
  static constexpr int SAVE_DAMAGED = 33;
  // The disk has no room for what the operation must write, so it was not made.
  static constexpr int DISK_FULL = 34;
  // Not the same as FEATURE_NOT_UNLOCKED (30): the two have separate texts, so swapping them
  // changes what the player is told.
  static constexpr int PLAYER_LEVEL_NOT_ENOUGH = 40;
  // The last general code. The blocks by feature follow from 50, each starting at a multiple of
  // ten except the player's name, which starts at 241.
  static constexpr int INVALID_GAME_VERSION = 41;

  // Items
  static constexpr int ITEM_NOT_FOUND = 50;
  static constexpr int ITEM_INVENTORY_FULL = 51;
  static constexpr int ITEM_PACK_TYPE_INVALID = 52;

  // Money regeneration
  static constexpr int MONEY_REGEN_ALREADY_MAX = 60;
  // Means too early, where 60 means that the maximum is reached and 62 that the type was not
  // found.
  static constexpr int MONEY_REGEN_INTERVAL_NOT_REACHED = 61;
  static constexpr int MONEY_REGEN_TYPE_NOT_FOUND = 62;

  // Buildings
  static constexpr int BUILDING_NOT_FOUND = 70;
  // A building's own code; the obstacles of the map have theirs at 111 to 113.
  static constexpr int BUILDING_OBSTACLE_FOUND = 71;
  static constexpr int BUILDING_STATE_INVALID = 72;
  static constexpr int BUILDING_LIMIT_REACHED = 73;
  static constexpr int BUILDING_TYPE_INVALID = 74;
  // This and BUILDING_NOT_IN_STORAGE (78) say where the building is not, while BUILDING_NOT_FOUND
  // (70) names no place.
  static constexpr int BUILDING_NOT_IN_MAIN_MAP = 75;
  static constexpr int BUILDING_COST_SLOT_INVALID = 76;
  static constexpr int BUILDING_ALREADY_MAX = 77;
  static constexpr int BUILDING_NOT_IN_STORAGE = 78;
  static constexpr int BUILDING_NOT_DECORATION = 79;
  // Crafting codes occur in this block too: 80, 83 and 84 lie outside the range 90 to 96, so a
  // range test for crafting would miss them.
  static constexpr int BUILDING_ALREADY_CRAFTING = 80;
  static constexpr int BUILDING_LOCK_BY_QUEST = 81;
  static constexpr int BUILDING_ALREADY_AT_POSITION = 82;
  static constexpr int BUILDING_CRAFTING_SLOT_INVALID = 83;
  // Ends the block; 85 to 89 have no constant before crafting begins at 90.
  static constexpr int BUILDING_CRAFTING_SLOT_LIMIT_REACH = 84;

  // Crafting
  static constexpr int CRAFTING_ID_NOT_FOUND = 90;
  // The plants' counterpart is 131. The limit on slots is a separate code, 84.
  static constexpr int CRAFTING_QUEUE_LENGTH_LIMIT_REACHED = 91;
  static constexpr int CRAFTING_ID_INVALID = 92;
  // This and the next two each name the action that a queue entry refuses: cancel, claim or speed
  // up. Plants have counterparts for claiming (132) and speeding up (133), but none for
  // cancelling.
  static constexpr int CRAFTING_QUEUE_INDEX_CANNOT_CANCEL = 93;
  static constexpr int CRAFTING_QUEUE_INDEX_CANNOT_CLAIM = 94;
  static constexpr int CRAFTING_QUEUE_INDEX_CANNOT_SPEED_UP = 95;
  static constexpr int CRAFTING_NOT_FOUND = 96;

  // Map objects
  static constexpr int MAP_OBJECT_NOT_FOUND = 110;
  // Missing data is told apart from a missing object (110), as it is for animals with 161 and 160.
  static constexpr int MAP_OBSTACLE_DATA_NOT_FOUND = 111;
  // The quest lock of an obstacle; a building's is 81.
  static constexpr int MAP_OBSTACLE_LOCK_BY_QUEST = 112;
  static constexpr int CANT_REACH_FOUND_MAP_OBSTACLE = 113;
  static constexpr int CANNOT_FIND_SPEND_SOURCE = 114;

  // Quests
  static constexpr int QUEST_NOT_FOUND = 120;
  static constexpr int QUEST_STATE_INVALID = 121;
  static constexpr int QUEST_REWARD_NOT_FOUND = 122;
  static constexpr int QUEST_REQUIREMENT_NOT_FULFILL = 123;
  // About a choice not yet made, while 122 is about a reward that was not found.
  static constexpr int QUEST_BONUS_REWARD_NOT_SELECT = 124;

  // Plants
  static constexpr int PLANT_ID_NOT_FOUND = 130;
  static constexpr int PLANT_QUEUE_LENGTH_LIMIT_REACHED = 131;
  static constexpr int PLANT_CANNOT_CLAIM = 132;
  static constexpr int PLANT_CANNOT_SPEED_UP = 133;

  // Food
  static constexpr int FOOD_NOT_FOUND = 140;
  static constexpr int FOOD_DINING_TABLE_FULL = 141;
  static constexpr int FOOD_ENERGY_LIMIT_REACHED = 142;

  // Daily check-in
  static constexpr int CHECK_IN_DAILY_ALREADY_CLAIMED = 150;
  static constexpr int CHECK_IN_DAILY_DATA_NOT_FOUND = 151;

  // Animals
  static constexpr int ANIMAL_NOT_FOUND = 160;
  static constexpr int ANIMAL_DATA_NOT_FOUND = 161;
  static constexpr int ANIMAL_FEED_IN_COOLDOWN = 162;
  // The opposite of the code above: 162 says that the cooldown is still running, 163 that it is
  // over.
  static constexpr int ANIMAL_FEED_COOLDOWN_EXPIRE = 163;

  // Resource buildings
  static constexpr int BUILDING_RESOURCE_CANNOT_CLAIM = 170;
  static constexpr int BUILDING_RESOURCE_BROKEN = 171;

  // Adverts
  static constexpr int ADS_REWARD_NOT_FOUND = 180;
  static constexpr int ADS_REWARD_IN_COOLDOWN = 181;
  static constexpr int ADS_OUT_OF_STACK = 182;
  // Differs from 182 only in being for the free stack. Mini-games have a third code for advert
  // stacks, 443, so code that handles an empty stack must name each one it means.
  static constexpr int ADS_FREE_OUT_OF_STACK = 183;
  static constexpr int ADS_REWARD_VIEW_LIMIT_REACHED = 184;
  static constexpr int ADS_REWARD_NOT_READY = 185;
  // The advert failed to show, as against 185, where it was not ready.
  static constexpr int ADS_REWARD_DISPLAY_FAILED = 186;

  // Decorations
  static constexpr int DECORATION_OUT_OF_STOCK = 200;
  static constexpr int DECORATION_LIMIT_REACHED = 201;

  // Community
  static constexpr int COMMUNITY_REWARD_CLAIMED = 220;

  // Characters
  static constexpr int CHARACTER_NOT_UNLOCKED = 230;

  // Player name
  static constexpr int NAME_LENGTH_INVALID = 241;
  // Length, characters and banned words have a code each, so the player can be told which rule the
  // name broke. 240 has no constant.
  static constexpr int NAME_CONTAIN_INVALID_CHARACTER = 242;
  static constexpr int NAME_CONTAIN_BANNED_WORD = 243;

  // Mail
  static constexpr int MAIL_NOT_FOUND = 250;
  static constexpr int MAIL_STATE_INVALID = 251;

  // Rankings
  static constexpr int RANKING_NOT_FOUND = 300;
  static constexpr int RANKING_PLAYER_NOT_JOIN = 301;
  static constexpr int RANKING_REWARD_ALREADY_RECEIVED = 302;
  // Easily confused with 301, which is for a player who has not joined; this one is for a player
  // who was not found.
  static constexpr int RANKING_PLAYER_NOT_FOUND = 303;
  // This and the next are about a missing reward, one by the type of the event and the other by
  // its day. A missing event is 306.
  static constexpr int RANKING_REWARD_NOT_FOUND_FOR_EVENT_TYPE = 304;
  static constexpr int RANKING_REWARD_NOT_FOUND_FOR_EVENT_DAY = 305;
  static constexpr int RANKING_EVENT_NOT_FOUND = 306;
  static constexpr int RANKING_POINT_NOT_ENOUGH = 307;

  // Merchants
  static constexpr int MERCHANT_ORDER_NOT_FOUND = 400;
  static constexpr int MERCHANT_ORDER_STATE_INVALID = 401;
  // 402 has no constant, so the block is not a run of consecutive numbers. 401 is about the state
  // of an order, 403 about that of the merchant.
  static constexpr int MERCHANT_STATE_INVALID = 403;

  // Review
  static constexpr int REVIEW_LOCKED = 410;

  // Dynamite
  static constexpr int DYNAMITE_TYPE_INVALID = 420;
  static constexpr int DYNAMITE_CANNOT_BOUGHT_IN_SHOP = 421;
  // Tells the map apart from the shop (421) as the place where dynamite cannot be bought.
  static constexpr int DYNAMITE_CANNOT_BOUGHT_IN_MAP = 422;
  static constexpr int DYNAMITE_NOT_FOUND_IN_MAP = 423;

  // Packs
  static constexpr int NOT_FOUND_AVAILABLE_PACK = 430;

  // Mini-games
  static constexpr int INVALID_MINI_GAME_TYPE = 440;
  static constexpr int INVALID_MINI_GAME_LEVEL = 441;
  static constexpr int MINI_GAME_LACK_TICKET = 442;
  static constexpr int MINI_GAME_OUT_ADS_STACK = 443;

  // Boost-ups
  static constexpr int INVALID_BOOST_UP_TYPE = 450;
  static constexpr int BOOST_UP_ACTIVATING = 451;
  static constexpr int BOOST_UP_NOT_ACTIVATING = 452;
  // A third outcome and not another name for 451: the one says that the boost-up is activating,
  // the other that it has been activated.
  static constexpr int BOOST_UP_ALREADY_ACTIVATED = 453;

  // Order board
  static constexpr int ORDER_BOARD_STATE_INVALID = 460;
  static constexpr int ORDER_BOARD_ORDER_NOT_FOUND = 461;
  // About one order, where 460 is about the board itself.
  static constexpr int ORDER_BOARD_ORDER_STATE_INVALID = 462;

  // Album puzzle
  static constexpr int PUZZLE_NOT_FOUND = 470;
  static constexpr int PUZZLE_MILESTONE_ALREADY_CLAIMED = 471;
  static constexpr int PUZZLE_MILESTONE_NOT_REACHED = 472;
  // 473 and 474 are opposites about the whole puzzle; 471 and 472 concern a single milestone.
  static constexpr int PUZZLE_NOT_COMPLETED = 473;
  static constexpr int PUZZLE_ALREADY_COMPLETED = 474;

  // Purchases
  static constexpr int PURCHASE_FAILED = 500;

  // Daily-task milestones
  static constexpr int DAILY_TASK_MILESTONE_NOT_FOUND = 510;
  static constexpr int DAILY_TASK_MILESTONE_NOT_REACH = 511;
  // Claimed and not reached are codes of their own here, apart from the puzzle's 471 and 472, and
  // their order is the reverse of the puzzle's.
  static constexpr int DAILY_TASK_MILESTONE_CLAIMED = 512;

  // Google sign-in
  static constexpr int LOGIN_GOOGLE_FAILED = 1000;
  // The sign-in and binding codes have four digits, and each of the three blocks opens with its
  // general failure: 1000 for Google, 1100 for binding and 1200 for Apple.
  static constexpr int LOGIN_GOOGLE_API_NOT_CONNECTED = 1001;
  static constexpr int LOGIN_GOOGLE_CANCELED = 1002;
  static constexpr int LOGIN_GOOGLE_INTERRUPTED = 1003;
  static constexpr int LOGIN_GOOGLE_INVALID_ACCOUNT = 1004;
  static constexpr int LOGIN_GOOGLE_TIMEOUT = 1005;
  static constexpr int LOGIN_GOOGLE_DEVELOPER_ERROR = 1006;
  static constexpr int LOGIN_GOOGLE_INTERNAL_ERROR = 1007;
  static constexpr int LOGIN_GOOGLE_NETWORK_ERROR = 1008;
  // Neither this nor LOGIN_GOOGLE_UNKNOWN (1010) is the general failure of the block, which is
  // 1000. A test for one of the three misses the others.
  static constexpr int LOGIN_GOOGLE_ERROR = 1009;
  static constexpr int LOGIN_GOOGLE_UNKNOWN = 1010;

  // Account binding and cloud authentication
  static constexpr int BINDING_FAILED = 1100;
  // One letter group away from BINDING_FAILED (1100) and a different code. From 1100 the block
  // runs to 1178 without a gap.
  static constexpr int BINDING_FAILURE = 1101;
  static constexpr int BINDING_INVALID_CUSTOM_TOKEN = 1102;
  static constexpr int BINDING_CUSTOM_TOKEN_MISMATCH = 1103;
  static constexpr int BINDING_INVALID_CREDENTIAL = 1104;
  static constexpr int BINDING_USER_DISABLED = 1105;
  static constexpr int BINDING_ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIALS = 1106;
  static constexpr int BINDING_OPERATION_NOT_ALLOWED = 1107;
  static constexpr int BINDING_EMAIL_ALREADY_IN_USE = 1108;
  static constexpr int BINDING_REQUIRES_RECENT_LOGIN = 1109;
  // One of three clashes: 1106 is an account that exists with different credentials, 1108 an
  // e-mail in use and 1110 a credential in use.
  static constexpr int BINDING_CREDENTIAL_ALREADY_IN_USE = 1110;
  static constexpr int BINDING_INVALID_EMAIL = 1111;
  static constexpr int BINDING_WRONG_PASSWORD = 1112;
  static constexpr int BINDING_TOO_MANY_REQUESTS = 1113;
  static constexpr int BINDING_USER_NOT_FOUND = 1114;
  static constexpr int BINDING_PROVIDER_ALREADY_LINKED = 1115;
  static constexpr int BINDING_NO_SUCH_PROVIDER = 1116;
  static constexpr int BINDING_INVALID_USER_TOKEN = 1117;
  static constexpr int BINDING_USER_TOKEN_EXPIRED = 1118;
  // Google sign-in has its own network code, 1008, so a check for a lost connection has to name
  // both.
  static constexpr int BINDING_NETWORK_REQUEST_FAILED = 1119;
  static constexpr int BINDING_INVALID_API_KEY = 1120;
  static constexpr int BINDING_APP_NOT_AUTHORIZED = 1121;
  static constexpr int BINDING_USER_MISMATCH = 1122;
  static constexpr int BINDING_WEAK_PASSWORD = 1123;
  static constexpr int BINDING_NO_SIGNED_IN_USER = 1124;
  static constexpr int BINDING_API_NOT_AVAILABLE = 1125;
  static constexpr int BINDING_EXPIRED_ACTION_CODE = 1126;
  static constexpr int BINDING_INVALID_ACTION_CODE = 1127;
  static constexpr int BINDING_INVALID_MESSAGE_PAYLOAD = 1128;
  static constexpr int BINDING_INVALID_PHONE_NUMBER = 1129;
  // Invalid and missing are kept apart through this block: 1129 and 1130 for the phone number,
  // 1133 and 1135 for the verification code, 1134 and 1136 for its id.
  static constexpr int BINDING_MISSING_PHONE_NUMBER = 1130;
  static constexpr int BINDING_INVALID_RECIPIENT_EMAIL = 1131;
  static constexpr int BINDING_INVALID_SENDER = 1132;
  static constexpr int BINDING_INVALID_VERIFICATION_CODE = 1133;
  static constexpr int BINDING_INVALID_VERIFICATION_ID = 1134;
  static constexpr int BINDING_MISSING_VERIFICATION_CODE = 1135;
  static constexpr int BINDING_MISSING_VERIFICATION_ID = 1136;
  static constexpr int BINDING_MISSING_EMAIL = 1137;
  static constexpr int BINDING_MISSING_PASSWORD = 1138;
  static constexpr int BINDING_QUOTA_EXCEEDED = 1139;
  static constexpr int BINDING_RETRY_PHONE_AUTH = 1140;
  // Expiry has three codes: 1118 for the user's token, 1126 for an action code and 1141 for the
  // session.
  static constexpr int BINDING_SESSION_EXPIRED = 1141;
  static constexpr int BINDING_APP_NOT_VERIFIED = 1142;
  static constexpr int BINDING_APP_VERIFICATION_FAILED = 1143;
  static constexpr int BINDING_CAPTCHA_CHECK_FAILED = 1144;
  static constexpr int BINDING_INVALID_APP_CREDENTIAL = 1145;
  static constexpr int BINDING_MISSING_APP_CREDENTIAL = 1146;
  static constexpr int BINDING_INVALID_CLIENT_ID = 1147;
  static constexpr int BINDING_INVALID_CONTINUE_URI = 1148;
  static constexpr int BINDING_MISSING_CONTINUE_URI = 1149;
  static constexpr int BINDING_KEYCHAIN_ERROR = 1150;
  static constexpr int BINDING_MISSING_APP_TOKEN = 1151;
  static constexpr int BINDING_MISSING_IOS_BUNDLE_ID = 1152;
  static constexpr int BINDING_NOTIFICATION_NOT_FORWARDED = 1153;
  static constexpr int BINDING_UNAUTHORIZED_DOMAIN = 1154;
  static constexpr int BINDING_WEB_CONTEXT_ALREADY_PRESENTED = 1155;
  static constexpr int BINDING_WEB_CONTEXT_CANCELLED = 1156;
  static constexpr int BINDING_DYNAMIC_LINK_NOT_ACTIVATED = 1157;
  // Cancelling has more than one code: 1156 for the web context, this one for binding, and 1002
  // for Google, whose name is spelled with a single L.
  static constexpr int BINDING_CANCELLED = 1158;
  static constexpr int BINDING_INVALID_PROVIDER_ID = 1159;
  static constexpr int BINDING_WEB_INTERNAL_ERROR = 1160;
  static constexpr int BINDING_WEB_STORAGE_UNSUPPORTED = 1161;
  static constexpr int BINDING_TENANT_ID_MISMATCH = 1162;
  static constexpr int BINDING_UNSUPPORTED_TENANT_OPERATION = 1163;
  static constexpr int BINDING_INVALID_LINK_DOMAIN = 1164;
  static constexpr int BINDING_REJECTED_CREDENTIAL = 1165;
  static constexpr int BINDING_PHONE_NUMBER_NOT_FOUND = 1166;
  static constexpr int BINDING_INVALID_TENANT_ID = 1167;
  static constexpr int BINDING_MISSING_CLIENT_IDENTIFIER = 1168;
  static constexpr int BINDING_MISSING_MULTI_FACTOR_SESSION = 1169;
  static constexpr int BINDING_MISSING_MULTI_FACTOR_INFO = 1170;
  static constexpr int BINDING_INVALID_MULTI_FACTOR_SESSION = 1171;
  static constexpr int BINDING_MULTI_FACTOR_INFO_NOT_FOUND = 1172;
  static constexpr int BINDING_ADMIN_RESTRICTED_OPERATION = 1173;
  static constexpr int BINDING_UNVERIFIED_EMAIL = 1174;
  static constexpr int BINDING_SECOND_FACTOR_ALREADY_ENROLLED = 1175;
  static constexpr int BINDING_MAXIMUM_SECOND_FACTOR_COUNT_EXCEEDED = 1176;
  static constexpr int BINDING_UNSUPPORTED_FIRST_FACTOR = 1177;
  // The last code of the block; 1179 to 1199 have no constant.
  static constexpr int BINDING_EMAIL_CHANGE_NEEDS_VERIFICATION = 1178;

  // Apple sign-in
  static constexpr int LOGIN_APPLE_FAILED = 1200;
};

}  // namespace Com::Orvan::Vode::Base
