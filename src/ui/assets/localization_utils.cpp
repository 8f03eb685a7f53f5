/*
 * Looks up the game's texts by table and key and applies everything that depends on the language.
 * The getters build a key, often from a prefix and a number, and go through ToLocalized to the
 * engine's Locale; several replace an empty result with a more general text. ChangeLocale sets the
 * language first, then the words to keep whole, the form of times and the fallback font, all of
 * which follow from it.
 */
#include "ui/assets/localization_utils.h"

#include <algorithm>

#include "engine/core/words.h"
#include "engine/locale/locale.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"
#include "gamedata/resource.h"
#include "kernel/base/time/time_manager.h"

namespace Game::Scripts {
namespace LocalizationUtils {
namespace {

// The first bound belongs to the story quests, the second does not.
constexpr int FirstStoryQuest = 100000000, StoryQuestsEnd = 200000000;
constexpr int MergeGame = 1000, MemoryGame = 2000;

// The prefix and number form the key: "item_name_" and 12 look up "item_name_12". With an empty
// prefix the number alone is the key.
std::string Numbered(std::string_view table, std::string_view prefix, int number, const TextArguments& arguments) {
  return ToLocalized(table, fmt::format("{}{}", prefix, number), arguments);
}

// The project's locale when none matches.
template <class Predicate>
GameLocale FindLocale(Predicate matches) {
  const std::vector<GameLocale> locales = AvailableLocales();
  const auto found = std::ranges::find_if(locales, matches);
  // The first locale stands in when none matches, so at least one language must exist; at throws
  // on an empty list.
  return found == locales.end() ? locales.at(0) : *found;
}

// The names of the game's people, places and things, and the words that the texts borrow, are kept whole at the end of
// a line: the breaker's dictionary does not know them.
void KeepOwnWordsWhole() {
  constexpr std::pair<std::string_view, std::string_view> Names[] = {{"character", "character_name_"},
                                                                     {"island", "island_name_"},
                                                                     {"item", "item_name_"},
                                                                     {"building", "building_name_"},
                                                                     {"whole_words", ""}};
  std::vector<std::string> words;
  // Names are split at spaces, so a name of two words adds each of them separately.
  for (const auto& [table, keyPrefix] : Names) {
    for (const std::string& name : Locale::Texts(table, keyPrefix))
      std::ranges::move(SplitWords(name, " "), std::back_inserter(words));
  }
  // Registered under the current language, so the language has to be switched before this runs.
  LineBreaks::KeepWhole(Locale::Language(), std::move(words));
}

}  // namespace

std::string ToLocalized(std::string_view tableRef, std::string_view entryRef, const TextArguments& arguments) {
  return Locale::Format(Locale::Text(tableRef, entryRef), arguments.Values);
}

std::string GetCommon(std::string_view entryRef, const TextArguments& arguments) {
  return ToLocalized("common", entryRef, arguments);
}

std::string GetGameUI(std::string_view entryRef, const TextArguments& arguments) {
  return ToLocalized("game_ui", entryRef, arguments);
}

std::string GetConversation(std::string_view entryRef, const TextArguments& arguments) {
  return ToLocalized("conversation", entryRef, arguments);
}

std::string GetItemName(int itemId, const TextArguments& arguments) {
  return Numbered("item", "item_name_", itemId, arguments);
}

std::string GetItemInfo(int itemId, const TextArguments& arguments) {
  const std::string text = Numbered("item", "item_desc_", itemId, arguments);
  // An item without a description of its own gets the general sentence about the story.
  return text.empty() ? GetCommon("A_part_of_story") : text;
}

std::string GetBuilding(int buildingId, const TextArguments& arguments) {
  const std::string text = Numbered("building", "building_name_", buildingId, arguments);
  // A building without its own name takes the one under its id divided by 1000, with the remainder
  // dropped: 12003 falls back to 12.
  return text.empty() ? Numbered("building", "building_name_", buildingId / 1000, arguments) : text;
}

std::string GetIslandName(int mapId, const TextArguments& arguments) {
  return Numbered("island", "island_name_", mapId, arguments);
}

std::string GetIslandDesc(int mapId, const TextArguments& arguments) {
  return Numbered("island", "island_desc_", mapId, arguments);
}

std::string GetCharacterName(int characterId, const TextArguments& arguments) {
  return Numbered("character", "character_name_", characterId, arguments);
}

std::string GetMoney(int moneyType, const TextArguments& arguments) {
  return Numbered("money", "", moneyType, arguments);
}

std::string ObstacleName(int obstacleType, const TextArguments& arguments) {
  return Numbered("obstacle", "", obstacleType, arguments);
}

std::string GetDiaryQuest(int questId, const TextArguments& arguments) {
  return Numbered("diary", "", questId, arguments);
}

std::string GetLogicCode(int logicCode, const TextArguments& arguments) {
  // The number follows the text as the language writes it, in English "...(51)".
  std::string text = Numbered("logic_code", "", logicCode, arguments);
  std::string coded = GetCommon("Bracketed_x_y", {text, logicCode});
  // If the language has no text for the bracketed form, the plain one is used, so the code still
  // reaches the player.
  return coded.empty() ? fmt::format("{}({})", text, logicCode) : coded;
}

std::string GetQuestName(int questId, std::string_view generalNameKey, const TextArguments& arguments) {
  // A general name takes precedence, and the quest's id then plays no part.
  if (!generalNameKey.empty()) return GetCommon(generalNameKey, arguments);
  // 150000000 is looked up among the story quests; 200000000 and 99999999 are looked up among the
  // event quests.
  const bool isStory = questId >= FirstStoryQuest && questId < StoryQuestsEnd;
  return Numbered(isStory ? "quest_name" : "quest_name_event", "", questId, arguments);
}

std::string GetMiniGameName(int miniGameType) {
  if (miniGameType == MergeGame) return GetGameUI("Merge_food_game");
  // Types other than these two get a fixed English name that is not translated.
  return miniGameType == MemoryGame ? GetGameUI("Memory_game") : "Mini Game";
}

std::string GetNotificationTitle(int notificationType, const TextArguments& arguments) {
  return Numbered("game_ui", "Notification_title_", notificationType, arguments);
}

std::string GetNotificationDescription(int notificationType, const TextArguments& arguments) {
  return Numbered("game_ui", "Notification_desc_", notificationType, arguments);
}

std::string GetResourceName(const Resource& resource, const TextArguments& arguments) {
  switch (resource.resourceType) {
    case ResourceType::MONEY: return GetMoney(resource.resourceId, arguments);
    case ResourceType::ITEM: return GetItemName(resource.resourceId, arguments);
    // Avatars, frames and decorations share one general name per kind; their id and the arguments
    // are ignored. Kinds not listed here give an empty string.
    case ResourceType::AVATAR: return GetCommon("Avatar");
    case ResourceType::FRAME: return GetCommon("Border_avatar");
    case ResourceType::DECORATION: return GetCommon("Decorator");
    default: return {};
  }
}

std::vector<GameLocale> AvailableLocales() {
  std::vector<GameLocale> locales;
  // The size before each push is the index of the language being added, so the names must stand in
  // the same order as the codes: the third code takes name 2.
  for (const std::string& code : Locale::Languages())
    locales.push_back({code, Locale::LanguageNames()[locales.size()]});
  return locales;
}

GameLocale SelectedLocale() {
  return FindLocale([](const GameLocale& locale) { return locale.Code == Locale::Language(); });
}

GameLocale GetDeviceLocale() {
  // Matches on the displayed name, which must therefore contain the code after an opening bracket.
  // The closing bracket is left out, so "(en" finds both "(en)" and "(en-GB)", and the first in
  // the list wins.
  return FindLocale([code = "(" + Locale::DeviceLanguage()](const GameLocale& locale) {
    return locale.Name.find(code) != std::string::npos;
  });
}

void AutoDetectLocale() { ChangeLocale(GetDeviceLocale()); }

void ChangeLocale(const GameLocale& locale) {
  // Has to come first: the words, the time text and the selected locale below are all read in the
  // language set here.
  Locale::SetLanguage(locale.Code);
  KeepOwnWordsWhole();
  // The time manager is handed the text itself, so it has to be given again at each change of
  // language.
  Vode::TimeManager::SetDaysHoursForm(GetCommon("Time_days_hours"));
  Localize::FontLoader::LoadFont(SelectedLocale());
}

}  // namespace LocalizationUtils

void Localize::FontLoader::LoadFont(const GameLocale& locale) {
  // Codes are compared whole, so "zh" does not cover "zh-Hant" and both are listed. Russian uses
  // the same font as the Korean, Japanese and Chinese entries.
  constexpr std::string_view CjkFontCodes[] = {"ru", "ko", "ja", "zh", "zh-Hant"};
  Fonts::SetFallback(locale.Code == "th"                                 ? "font_thai"
                     : std::ranges::count(CjkFontCodes, locale.Code) > 0 ? "font_cjk"
                                                                         : "");
}

}  // namespace Game::Scripts
