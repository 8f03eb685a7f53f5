#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/content.h"
#include "engine/core/words.h"
#include "engine/locale/locale.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_layout.h"
#include "scene_support/scene_fixture.h"
#include "ui/assets/localization_utils.h"

namespace Game::Scripts {
namespace {

using namespace Hearth::Engine;

// The boxes in which texts are shown: a conversation's bubble, and a quest's title, which is as wide as a popup's text.
struct Box {
  float Width;
  float FontSize;
};
constexpr Box Bubble{888, 42}, Label{620, 36};
// Narrower boxes, down to one that still holds the longest name on a line, catch cuts at other places in a text: a
// word must stay whole wherever it falls.
constexpr float NarrowestWidth = 400, WidthStep = 37;

// Closing marks, small kana and prolonged sounds, which a Japanese line may not begin with.
constexpr std::string_view NoJapaneseLineBegins[] = {"。", "、", "！", "？", "」", "』", "）", "・", "ー", "…",  "ぁ",
                                                     "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ",
                                                     "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ"};
constexpr std::string_view NoJapaneseLineEnds[] = {"「", "『", "（"};

char32_t Decode(std::string_view text, size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
  char32_t c = length == 1 ? byte : byte & (0x7F >> length);
  for (int i = 1; i < length && at + i < text.size(); ++i) c = (c << 6) | (text[at + i] & 0x3F);
  return c;
}

char32_t DecodeBefore(std::string_view text, size_t at) {
  size_t begin = at - 1;
  while (begin > 0 && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80) --begin;
  return Decode(text, begin);
}

bool IsThai(char32_t c) { return c >= U'ก' && c <= U'๛'; }
// Thai words that begin the phrase that they join to what went before.
constexpr std::string_view ThaiConjunctions[] = {"และ", "หรือ", "แต่", "เพื่อ"};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Whether the blank at `blank` of a Thai text stands between a number and the word that it counts or that names it, as
// in "ตั๋ว 20 ใบ": that blank sets no phrase apart. A count written "x20" ends its phrase.
bool IsBesideNumber(std::string_view text, size_t blank) {
  if (blank == 0 || blank + 1 >= text.size()) return false;
  const char32_t before = DecodeBefore(text, blank), after = Decode(text, blank + 1);
  if (IsThai(before)) return IsDigit(after);
  size_t number = blank;
  while (number > 0 && IsDigit(text[number - 1])) --number;
  return number < blank && IsThai(after) && (number == 0 || text[number - 1] != 'x');
}
bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゟ'; }
bool IsHan(char32_t c) { return (c >= U'一' && c <= U'鿿') || c == U'々'; }
bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }

class LineBreaksTest : public Hearth::Testing::SceneFixture {
 protected:
  static void UseLanguage(const std::string& code) {
    const auto locales = LocalizationUtils::AvailableLocales();
    const auto locale = std::ranges::find(locales, code, &GameLocale::Code);
    ASSERT_NE(locale, locales.end()) << code;
    LocalizationUtils::ChangeLocale(*locale);
  }

  // The game's own words: every word of a name of a person, island, item or building, and the borrowed words, that
  // the rules of the language alone would cut.
  static std::vector<std::string> OwnWords() {
    LineBreaks::KeepWhole(Locale::Language(), {});
    std::vector<std::string> words;
    for (const auto& [table, prefix] : {std::pair{"character", "character_name_"},
                                        {"island", "island_name_"},
                                        {"item", "item_name_"},
                                        {"building", "building_name_"},
                                        {"whole_words", ""}}) {
      for (const std::string& name : Locale::Texts(table, prefix))
        std::ranges::move(SplitWords(name, " "), std::back_inserter(words));
    }
    // Those that the rules would cut alone, and those of three letters or more that the dictionary does not know, and
    // so reads twice over as one word or cut. One that it knows it keeps whole itself, and a shorter one, as นม, is
    // found inside others where it is not, as in คนมา.
    const auto wholeBetween = [](const std::vector<LineBreaks::Opportunity>& mayBegin, size_t from, size_t to) {
      return std::all_of(mayBegin.begin() + from + 1, mayBegin.begin() + to,
                         [](auto at) { return at == LineBreaks::Opportunity::None; });
    };
    std::erase_if(words, [&](const std::string& word) {
      const auto twice = LineBreaks::Find(word + word, Locale::Language());
      const bool isKnown = twice[word.size()] != LineBreaks::Opportunity::None && wholeBetween(twice, 0, word.size()) &&
                           wholeBetween(twice, word.size(), 2 * word.size());
      return wholeBetween(LineBreaks::Find(word, Locale::Language()), 0, word.size()) &&
             (isKnown || std::ranges::count_if(word, [](char c) { return (c & 0xC0) != 0x80; }) < 3);
    });
    LocalizationUtils::ChangeLocale(LocalizationUtils::SelectedLocale());
    return words;
  }

  // What is wrong with each place where the layout began a line, other than after a line break of the text's own. Only
  // in the box where a text is shown need it find a place between phrases: a narrower one may leave it none.
  static std::vector<std::string> Faults(const std::string& text, const Box& box, const std::vector<std::string>& own,
                                         bool isShown) {
    const std::string plain = StripMarkup(text);
    const TextLayout layout(text, {.Size = box.FontSize}, {box.Width, TextLayout::Unbounded});
    std::vector<std::string> faults;
    const auto mayBegin = LineBreaks::Find(plain, Locale::Language());
    size_t searchFrom = 0, previousBegin = 0;
    for (const auto& line : layout.Lines()) {
      const size_t at = plain.find(line.Text, searchFrom);
      if (at == plain.npos) ADD_FAILURE() << "a line is not in its text: " << line.Text;
      if (at == plain.npos || line.Text.empty()) continue;
      searchFrom = at + line.Text.size();
      const size_t lineBegin = std::exchange(previousBegin, at);
      if (at == 0 || plain[at - 1] == '\n') continue;
      const auto fault = [&](std::string_view why) {
        faults.push_back(fmt::format("{}: {} / {}", why, plain.substr(0, at), plain.substr(at)));
      };
      for (const std::string& word : own) {
        for (size_t begin = plain.find(word); begin != plain.npos; begin = plain.find(word, begin + 1)) {
          if (begin < at && at < begin + word.size()) fault("cuts " + word);
        }
      }
      const std::string_view rest = std::string_view(plain).substr(at);
      if (rest.starts_with("ๆ")) fault("begins with the sign of repetition");
      if (Locale::Language() == "th" && isShown) {
        // Blanks set Thai phrases apart: a line that ends inside one, where the line before it had a blank to end at,
        // leaves the phrase's last words alone, as "…ด้วย / นะ", and one that ends beside a number parts it from its
        // word, as "ตั๋ว 20 / ใบ".
        bool hadBlank = false;
        for (size_t blank = plain.find(' ', lineBegin + 1); blank != plain.npos && blank + 1 < at;
             blank = plain.find(' ', blank + 1))
          hadBlank |= !std::string_view(plain).substr(blank + 1).starts_with("ๆ") && !IsBesideNumber(plain, blank);
        const bool beginsJoined =
            std::ranges::any_of(ThaiConjunctions, [&](auto word) { return rest.starts_with(word); });
        if (hadBlank && !beginsJoined && IsThai(DecodeBefore(plain, at)) && IsThai(Decode(plain, at)))
          fault("cuts a phrase");
        // A line that ends with a conjunction leaves it apart from the phrase that it begins.
        for (const std::string_view word : ThaiConjunctions) {
          if (std::string_view(plain).substr(0, at).ends_with(word) &&
              mayBegin[at - word.size()] != LineBreaks::Opportunity::None)
            fault("ends with " + std::string(word));
        }
        if (plain[at - 1] == ' ' && IsBesideNumber(plain, at - 1)) fault("parts a number from its word");
      }
      if (Locale::Language() != "ja") continue;
      for (const auto mark : NoJapaneseLineBegins) {
        if (rest.starts_with(mark)) fault("begins with " + std::string(mark));
      }
      for (const auto mark : NoJapaneseLineEnds) {
        if (std::string_view(plain).substr(0, at).ends_with(mark)) fault("ends with " + std::string(mark));
      }
      if (!isShown) continue;
      const char32_t before = DecodeBefore(plain, at), after = Decode(plain, at);
      // A kana after a kanji or a kana is most often inside a word, unless the first ends a phrase as a particle; and
      // so are two kanji, as 密航者, and the honorific before a kanji, as お試し.
      const bool isParticle = std::u32string_view(U"をがはにでともへや").find(before) != std::u32string_view::npos;
      const bool isHonorific = before == U'お' || before == U'ご';
      if ((IsHiragana(after) && (IsHan(before) || (IsHiragana(before) && !isParticle))) ||
          (IsKatakana(before) && IsKatakana(after)) || (IsHan(after) && (IsHan(before) || isHonorific)))
        fault("cuts a word");
    }
    return faults;
  }
};

TEST_F(LineBreaksTest, EveryTextKeepsItsWordsWholeInEachLanguage) {
  for (const GameLocale& locale : LocalizationUtils::AvailableLocales()) {
    LocalizationUtils::ChangeLocale(locale);
    const std::vector<std::string> own = OwnWords();
    std::vector<std::string> faults;
    int lines = 0;
    for (const auto& folder : std::filesystem::directory_iterator(Content::Root() / "strings")) {
      const std::string table = folder.path().filename().string();
      if (table == "whole_words") continue;
      for (const std::string& text : Locale::Texts(table)) {
        const Box& shown = table == "conversation" ? Bubble : Label;
        for (float width = shown.Width; width >= NarrowestWidth; width -= WidthStep) {
          const auto found = Faults(text, {width, shown.FontSize}, own, width == shown.Width);
          faults.insert(faults.end(), found.begin(), found.end());
          lines += TextLayout(text, {.Size = shown.FontSize}, {width, TextLayout::Unbounded}).Lines().size();
        }
      }
    }
    EXPECT_GT(lines, 5000) << locale.Code;
    EXPECT_THAT(faults, testing::IsEmpty()) << locale.Code << ", " << faults.size() << " bad breaks:\n"
                                            << fmt::format("{}", fmt::join(faults, "\n"));
  }
}

// Texts laid out at the width of the box that shows them, broken where a reader of the language would break them.
TEST_F(LineBreaksTest, EachLanguageBreaksWhereItsReadersWould) {
  struct Case {
    std::string Language, Text;
    Box Shown;
    std::vector<std::string> Lines;
    // Where given, the box is as wide as this beginning of the text.
    std::string Widest = "";
  };
  const Case cases[] = {
      // The object and its particle を end a phrase, and the verb after it stays whole.
      {"ja", "ニワトリに小麦をあげましょう。", {242, 26}, {"ニワトリに小麦を", "あげましょう。"}},
      {"ja", "ヤギにニンジンをあげましょう。", {242, 26}, {"ヤギにニンジンを", "あげましょう。"}},
      {"ja", "ヒツジにトウモロコシをあげましょう。", {242, 26}, {"ヒツジに", "トウモロコシを", "あげましょう。"}},
      // で after ん or い ends a verb's te-form, which runs on into the verb after it.
      {"ja", "カモメがほかの島から手紙を運んでくる。", {620, 36}, {"カモメがほかの島から手紙を", "運んでくる。"}},
      // A word cut where nothing else fits begins no line with a prolonged sound or a small kana.
      {"ja", "ハイビスカスティー", {300, 36}, {"ハイビスカス", "ティー"}},
      // A short first sentence is as long with a digit as with a kanji.
      {"ja", "1枚目。灯台は昔、すべての船を家へ導いた。", {620, 36}, {"1枚目。", "灯台は昔、すべての船を家へ導いた。"}},
      {"ja",
       "一枚目。灯台は昔、すべての船を家へ導いた。",
       {620, 36},
       {"一枚目。", "灯台は昔、すべての船を家へ導いた。"}},
      // The dictionary knows ต้อง, but not the borrowed word after it, and reads the two together as "ต้อ งมีเลเวล".
      {"th", "ต้องมีเลเวล 13", {180, 32}, {"ต้องมี", "เลเวล 13"}},
      {"th", "ต้องมีเลเวล 13", {140, 32}, {"ต้องมี", "เลเวล 13"}},
      {"th", "พิปบอกว่า", {0, 36}, {"พิป", "บอก", "ว่า"}, "พิปบอ"},
      // Nor does a line part the consonants that begin a syllable, where the dictionary reads the first one as the
      // end of the word before: มาส ร้าง, พาก ลับ, ตาก ระผม, เห รอ.
      {"th", "มาสร้างกันเลย", {0, 36}, {"มา", "สร้าง", "กัน", "เลย"}, "มาสร้"},
      {"th", "เก็บเข้าคลังแล้วพากลับบ้านกัน", {0, 36}, {"เก็บเข้าคลังแล้วพา", "กลับบ้านกัน"}, "เก็บเข้าคลังแล้วพาก"},
      {"th", "มีอะไรเข้าตากระผม", {0, 36}, {"มีอะไรเข้าตา", "กระผม"}, "มีอะไรเข้าตากร"},
      {"th", "นั่นเสียงวอลรัสเหรอครับ", {0, 36}, {"นั่นเสียงวอลรัส", "เหรอครับ"}, "นั่นเสียงวอลรัสเหร"},
  };
  for (const auto& [language, text, box, lines, widest] : cases) {
    UseLanguage(language);
    const float width = widest.empty() ? box.Width : TextLayout(widest, {.Size = box.FontSize}).Size().x;
    const TextLayout layout(text, {.Size = box.FontSize}, {width, TextLayout::Unbounded});
    std::vector<std::string> laid;
    for (const auto& line : layout.Lines()) laid.push_back(line.Text);
    EXPECT_EQ(fmt::format("{}", fmt::join(laid, " / ")), fmt::format("{}", fmt::join(lines, " / ")))
        << language << " in " << width;
  }
}

// A list of goods, as a product's card in the shop writes it, begins no line with a count, which belongs to the good
// before it.
TEST_F(LineBreaksTest, AListOfGoodsKeepsEachCountWithItsGood) {
  for (const auto& [language, list] : {std::pair{"en", "Gems x260, Energy x600, Key x3"},
                                       {"en", "Energy x1500, Gems x160, Photo pieces x4"},
                                       {"th", "อัญมณี x260 พลังงาน x600 กุญแจ x3"},
                                       {"th", "ความจุคลัง x200 พลังงาน x400"}}) {
    UseLanguage(language);
    for (float width = 240; width <= 420; width += 20) {
      const TextLayout layout(list, {.Size = 28}, {width, TextLayout::Unbounded});
      for (const auto& line : layout.Lines()) EXPECT_FALSE(line.Text.starts_with("x")) << list << " in " << width;
    }
  }
}

}  // namespace
}  // namespace Game::Scripts
