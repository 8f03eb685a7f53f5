// The key of every modal, which is also its template's address, and the arguments that it takes, in order. The two
// are the whole contract between an opener and a modal. Those in brackets may be left out; "flags" are the two bools
// disableBlurOnClose and disablePlayerInfo.
#pragma once

namespace Game::Scripts::ModalKeys {

// Album id, std::vector<int> of the completed albums.
inline constexpr char Album[] = "modal_album";
inline constexpr char AlbumGallery[] = "modal_album_gallery";
// The event's EventTime.
inline constexpr char AlbumPiece[] = "modal_album_piece";
inline constexpr char Badges[] = "modal_badges";
inline constexpr char Booster[] = "modal_booster";
inline constexpr char ChangeAvatar[] = "modal_change_avatar";
inline constexpr char Cheat[] = "modal_cheat";
inline constexpr char CheckIn[] = "modal_check_in";
// The Resource that the chest needs, the chest's Cell.
inline constexpr char ChestHint[] = "modal_chest_hint";
// The field.
inline constexpr char ClaimPlant[] = "modal_claim_plant";
// ModalConfirm::ModalConfirmData.
inline constexpr char Confirm[] = "modal_confirm";
// PlayerLoadResult.
inline constexpr char Conflict[] = "modal_conflict";
// Quest id.
inline constexpr char Conversation[] = "modal_conversation";
// The building, the crafting id to point at or -1.
inline constexpr char Crafting[] = "modal_crafting";
inline constexpr char DailyTasks[] = "modal_daily_tasks";
// The building, the crafting id to point at or -1.
inline constexpr char DiningTable[] = "modal_dining_table";
inline constexpr char EnergyOneTime[] = "modal_energy_one_time";
// std::vector<std::string> of pack ids, [flags].
inline constexpr char EventPack[] = "modal_event_pack";
// The event's EventTime, [the Resource to point at].
inline constexpr char EventQuest[] = "modal_event_quest";
// RankingRewardGetOutbound.
inline constexpr char EventReward[] = "modal_event_reward";
// Whether the player may update later.
inline constexpr char ForceUpdate[] = "modal_force_update";
// [flags].
inline constexpr char GemOneTime[] = "modal_gem_one_time";
// PlayerLevelUpOutbound.
inline constexpr char LevelUpReward[] = "modal_level_up_reward";
// std::vector<std::string> of pack ids, [flags].
inline constexpr char LimitedPack[] = "modal_limited_pack";
inline constexpr char Mail[] = "modal_mail";
// Merchant type.
inline constexpr char Merchant[] = "modal_merchant";
inline constexpr char MiniGame2048[] = "modal_mini_game_2048";
inline constexpr char MiniGameFlipCard[] = "modal_mini_game_flip_card";
inline constexpr char MyAccounts[] = "modal_my_accounts";
inline constexpr char OrderBoard[] = "modal_order_board";
// [A const Csv::IAPProduct::Entry*, true] to sell that bank in place of showing the player's.
inline constexpr char PiggyBank[] = "modal_piggy_bank";
// The field, the plant id to point at.
inline constexpr char Plant[] = "modal_plant";
inline constexpr char Profile[] = "modal_profile";
// The event's EventTime.
inline constexpr char Ranking[] = "modal_ranking";
// Whether to show the stars.
inline constexpr char Rating[] = "modal_rating";
inline constexpr char RemoveAds[] = "modal_remove_ads";
// std::vector<Resource>, flags.
inline constexpr char Reward[] = "modal_reward";
inline constexpr char SelectGame[] = "modal_select_game";
// The island to highlight; below 1, the one that is shown.
inline constexpr char SelectIsland[] = "modal_select_island";
inline constexpr char SelectLanguage[] = "modal_select_language";
// Quest id.
inline constexpr char SelectQuestReward[] = "modal_select_quest_reward";
// Pack id.
inline constexpr char SelectionPack[] = "modal_selection_pack";
inline constexpr char Setting[] = "modal_setting";
// ShopTabCategory, [the item id to select].
inline constexpr char Shop[] = "modal_shop";
// ModalSpeedUp::Data.
inline constexpr char SpeedUp[] = "modal_speed_up";
// std::vector<std::string> of pack ids, [flags].
inline constexpr char StarterPack[] = "modal_starter_pack";
// [Tab, the row to select].
inline constexpr char Storage[] = "modal_storage";
// std::vector<Shared<PlayerBuildingInMap>>, [the record to show first].
inline constexpr char UpgradeBuilding[] = "modal_upgrade_building";
// ModalWatchAdsData.
inline constexpr char WatchAds[] = "modal_watch_ads";

}  // namespace Game::Scripts::ModalKeys

namespace Game::Scripts::ShopTabCategory {
inline constexpr int BUILDING = 0, DECORATOR = 1, PACKS = 2, ENERGY = 3, GEM = 4, EVENTS = 5, DECORATOR_STORAGE = 6,
                     ALL_IAP = 7;
}
