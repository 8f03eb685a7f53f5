/*
 * Checks the translated texts, the texts for the result codes and the entries of the language
 * list. Each text is compared with the one in the first language for its placeholders, then
 * stripped of tags and tested for its script and for glyphs in the fonts. Texts are read from the
 * content root, while faults name the same relative path under the report's source.
 */
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "engine/locale/locale.h"
#include "engine/text/fonts.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

// "{1}", or "{1:02}" where a language pads the number and another does not.
std::set<char> PlaceholdersOf(std::string_view text) {
  // A set, so a translation may reorder or repeat placeholders: "{1} of {2}" matches "{2}: {1},
  // {1}".
  std::set<char> placeholders;
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    // Only the character after the brace is kept, which makes "{1:02}" equal to "{1}".
    if (text[i] == '{' && (text[i + 2] == '}' || text[i + 2] == ':')) placeholders.insert(text[i + 1]);
  }
  return placeholders;
}

// Without what stands between < and >.
std::u32string ShownCharacters(const std::string& text) {
  const auto decoded = icu::UnicodeString::fromUTF8(text);
  std::u32string shown;
  bool isInTag = false;
  // Steps by whole code points, so a character stored as a surrogate pair is looked up as one.
  for (int32_t i = 0; i < decoded.length(); i = decoded.moveIndex32(i, 1)) {
    const UChar32 character = decoded.char32At(i);
    // The flag is set before the character is added and cleared after, which drops both brackets:
    // "a<b>c" gives "ac". A "<" that is never closed hides the rest of the text.
    isInTag |= character == '<';
    if (!isInTag) shown += static_cast<char32_t>(character);
    isInTag &= character != '>';
  }
  return shown;
}

// An abbreviation such as "OK" may stay as it is in any language.
bool HasWords(const std::u32string& text) {
  constexpr int ShortestWord = 3;
  // Three lower-case letters in a row make a word: "Gold" has one, "OK" and "Max" do not. Scripts
  // without case never do, so their texts skip the script test.
  return std::ranges::search_n(text, ShortestWord, true, {}, [](char32_t character) {
           return u_islower(character) != 0;
         }).size() > 0;
}

bool HoldsScriptOf(const std::string& language, const std::u32string& text) {
  std::array<UScriptCode, 4> scripts{};
  UErrorCode error = U_ZERO_ERROR;
  const int count = uscript_getCode(language.c_str(), scripts.data(), scripts.size(), &error);
  // One character of one of the language's scripts is enough, since names and numbers may stand
  // among the translated words. A language can have several scripts, as Japanese does.
  return std::ranges::any_of(text, [&](char32_t character) {
    return std::any_of(scripts.begin(), scripts.begin() + count,
                       [&](UScriptCode script) { return uscript_hasScript(character, script); });
  });
}

void CheckText(const Subject& subject, const std::string& language, const std::string& text,
               const std::string& source) {
  // An empty text stops here, or it would also be reported for its missing placeholders.
  if (!subject.Require(!text.empty(), "the {} text is empty", language)) return;
  subject.Require(PlaceholdersOf(text) == PlaceholdersOf(source), "the {} text has other placeholders", language);
  const std::u32string shown = ShownCharacters(text);
  subject.Require(!HasWords(shown) || HoldsScriptOf(language, shown), "the {} text is not in its script", language);
  for (const char32_t character : shown) {
    subject.Require(Fonts::HasGlyph(character), "no font has U+{:04X}", static_cast<uint32_t>(character));
  }
}

// The codes are read where they are declared, so that a new one cannot be forgotten.
void CheckResultCodes(Report& report) {
  const Subject subject = report.In("strings/logic_code/codes.csv");
  std::istringstream header(ReadFile(HEARTH_LOGIC_CODE_HEADER));
  for (std::string line; std::getline(header, line);) {
    const size_t equals = line.find(" = ");
    // " = " is three characters long, and std::stoi stops at the comma after the number: "Done =
    // 12," gives 12. It throws if no number follows, so the header may use " = " only before one.
    if (equals != std::string::npos) subject.HasText("logic_code", std::to_string(std::stoi(line.substr(equals + 3))));
  }
}

// The language buttons of the settings show a language by its picture, and the settings write its name.
void CheckLanguages(Report& report) {
  const CsvFile file(report.Source / "languages.csv");
  for (const auto& row : file.Rows()) {
    const std::string& code = file.Text(row, "code");
    const Subject subject = report.In("languages.csv", code);
    subject.HasText("global", "language_" + code);
    subject.HasPicture("atlas_language_name", "language_" + code);
  }
}

}  // namespace

void CheckTexts(Report& report) {
  for (const auto& path : Content::List("strings", ".csv")) {
    const CsvFile file(Content::Root() / path);
    for (const auto& row : file.Rows()) {
      const Subject subject = report.In(path, file.Text(row, "key"));
      // The first language is the source for the others, and is itself checked for empty texts,
      // script and glyphs.
      const std::string& source = file.Text(row, Locale::Languages().front());
      for (const std::string& language : Locale::Languages())
        CheckText(subject, language, file.Text(row, language), source);
    }
  }
  CheckResultCodes(report);
  CheckLanguages(report);
}

}  // namespace Hearth::Pack
