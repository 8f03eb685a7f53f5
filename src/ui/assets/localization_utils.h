// Every text that the player reads: which table and key each kind of thing has, and the choice of language.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {
struct Resource;
}

namespace Game::Scripts {

// What fills a text's {0}, {1} and so on: one value, or several in braces.
struct TextArguments {
  TextArguments() = default;
  template <class... Value>
    requires(fmt::is_formattable<Value>::value && ...)
  TextArguments(const Value&... values) : Values{fmt::format("{}", values)...} {}

  std::vector<std::string> Values;
};

struct GameLocale {
  std::string Code;
  // What the player's setting holds, such as "Thai (th)".
  std::string Name;

  bool operator==(const GameLocale&) const = default;
};

// A missing entry gives the empty text.
namespace LocalizationUtils {

std::string ToLocalized(std::string_view tableRef, std::string_view entryRef, const TextArguments& arguments = {});
std::string GetCommon(std::string_view entryRef, const TextArguments& arguments = {});
std::string GetGameUI(std::string_view entryRef, const TextArguments& arguments = {});
std::string GetConversation(std::string_view entryRef, const TextArguments& arguments = {});
std::string GetItemName(int itemId, const TextArguments& arguments = {});
// An item without a description is "a part of the story".
std::string GetItemInfo(int itemId, const TextArguments& arguments = {});
// A building without a name of its own has its origin's.
std::string GetBuilding(int buildingId, const TextArguments& arguments = {});
std::string GetIslandName(int mapId, const TextArguments& arguments = {});
std::string GetIslandDesc(int mapId, const TextArguments& arguments = {});
std::string GetCharacterName(int characterId, const TextArguments& arguments = {});
std::string GetMoney(int moneyType, const TextArguments& arguments = {});
std::string ObstacleName(int obstacleType, const TextArguments& arguments = {});
std::string GetDiaryQuest(int questId, const TextArguments& arguments = {});
// Ends with the code's number in brackets.
std::string GetLogicCode(int logicCode, const TextArguments& arguments = {});
std::string GetQuestName(int questId, std::string_view generalNameKey, const TextArguments& arguments = {});
std::string GetMiniGameName(int miniGameType);
std::string GetNotificationTitle(int notificationType, const TextArguments& arguments = {});
std::string GetNotificationDescription(int notificationType, const TextArguments& arguments = {});
// Empty for buildings and adverts.
std::string GetResourceName(const Resource& resource, const TextArguments& arguments = {});

// The first is the project's own.
std::vector<GameLocale> AvailableLocales();
GameLocale SelectedLocale();
GameLocale GetDeviceLocale();
// These two select the language, its font and the words that its lines keep whole, and save nothing.
void AutoDetectLocale();
void ChangeLocale(const GameLocale& locale);

}  // namespace LocalizationUtils

namespace Localize::FontLoader {

// Gives the main font the fallback for the locale's script.
void LoadFont(const GameLocale& locale);

}  // namespace Localize::FontLoader

}  // namespace Game::Scripts
