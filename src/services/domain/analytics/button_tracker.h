// Names the buttons whose clicks could be reported. None is: they all end in LogButtonClick, which sends nothing.
#pragma once

#include <string_view>

namespace Game::Scripts::Manager {

namespace FirebaseButtonCategory {
// The category tells apart buttons that share a name: "storage" is used under both MAIN_MENU and
// SHOP, and "shop" is itself a category as well as a button of the main menu.
inline constexpr auto MAIN_MENU = "main_menu";
inline constexpr auto MENU = "menu";
inline constexpr auto SHOP = "shop";
inline constexpr auto SETTING = "setting";
}  // namespace FirebaseButtonCategory

namespace FirebaseButtonTracker {

using namespace FirebaseButtonCategory;

// Each wrapper below ends here, so this one body decides what happens to a click. The parameters
// are unnamed because the body reads none of them, and the default of true lets plain buttons
// leave the value out.
inline void LogButtonClick(std::string_view /*category*/, std::string_view /*name*/, bool /*value*/ = true) {}

inline void LogMenuInMainMenuClick() { LogButtonClick(MAIN_MENU, "menu"); }
inline void LogShopInMainMenuClick() { LogButtonClick(MAIN_MENU, "shop"); }
inline void LogStorageInMainMenuClick() { LogButtonClick(MAIN_MENU, "storage"); }
inline void LogFlashSaleMainMenuClick() { LogButtonClick(MAIN_MENU, "flashsale"); }
inline void LogProfileClick() { LogButtonClick(MAIN_MENU, "profile"); }
inline void LogAddEnergyClick() { LogButtonClick(MAIN_MENU, "add_more_energy"); }
// The function says gem but the name passed on is "add_more_ruby", just as LogGemClick passes
// "rubies". Search for the string, not the function, when matching names.
inline void LogAddGemClick() { LogButtonClick(MAIN_MENU, "add_more_ruby"); }

inline void LogSettingClick() { LogButtonClick(MENU, "setting"); }
inline void LogMailClick() { LogButtonClick(MENU, "mail"); }
inline void LogCheckInClick() { LogButtonClick(MENU, "daily_checkin"); }

inline void LogBuildingClick() { LogButtonClick(SHOP, "buildings"); }
inline void LogDecorationsClick() { LogButtonClick(SHOP, "decorations"); }
inline void LogStorageClick() { LogButtonClick(SHOP, "storage"); }
inline void LogPackClick() { LogButtonClick(SHOP, "packs"); }
inline void LogEnergyClick() { LogButtonClick(SHOP, "energy"); }
inline void LogGemClick() { LogButtonClick(SHOP, "rubies"); }
inline void LogFestivalClick() { LogButtonClick(SHOP, "festival"); }

inline void LogLanguageClick() { LogButtonClick(SETTING, "language"); }
inline void LogSocialClick() { LogButtonClick(SETTING, "social"); }
// The three switches pass their state as the value, so turning sound off gives ("setting",
// "sound", false), while the other buttons keep the default true.
inline void LogSoundClick(bool isOn) { LogButtonClick(SETTING, "sound", isOn); }
inline void LogMusicClick(bool isOn) { LogButtonClick(SETTING, "music", isOn); }
inline void LogNotificationClick(bool isOn) { LogButtonClick(SETTING, "notification", isOn); }

}  // namespace FirebaseButtonTracker

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
namespace FirebaseButtonTracker = Manager::FirebaseButtonTracker;
}
