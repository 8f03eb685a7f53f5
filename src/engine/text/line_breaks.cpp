#include "engine/text/line_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/singleton.h"

namespace Hearth::Engine {
namespace {

using Opportunity = LineBreaks::Opportunity;

// Strict rules keep small kana, prolonged sounds and closing marks off the start of a line.
std::string IcuLocale(std::string_view language) {
  return std::string(language.empty() ? "en" : language) + "@lb=strict";
}
// Phrases keep Japanese words whole where the plain rules may break between any two kana.
constexpr auto JapanesePhrases = "ja@lb=strict;lw=phrase";

constexpr UChar32 ThaiRepeat = 0x0E46;
// After these a new phrase may begin with a kana.
constexpr std::u32string_view Particles = U"をがはにでともへや";
// The object's particle, after which the verb's phrase begins.
constexpr UChar32 ObjectParticle = U'を';
// で after these ends a verb's te-form, as 運んで or こいで, which runs on into the verb after it.
constexpr std::u32string_view TeFormBeforeDe = U"んい";
// Before a kanji these honour the word that it begins, as in お客様 or ご参加, and belong to it.
constexpr std::u32string_view HonorificPrefixes = U"おご";

bool IsHiragana(UChar32 c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(UChar32 c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }
bool IsHan(UChar32 c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005; }
bool IsThai(UChar32 c) { return c >= 0x0E01 && c <= 0x0E5B; }
// Vowels written before the consonant that they follow in speech.
bool IsThaiLeadingVowel(UChar32 c) { return c >= 0x0E40 && c <= 0x0E44; }
// Marks and vowels that belong to the letter before them, and the signs of repetition and abbreviation.
bool IsThaiDependent(UChar32 c) {
  return c == 0x0E2F || c == 0x0E30 || c == 0x0E31 || (c >= 0x0E32 && c <= 0x0E3A) || c == 0x0E45 ||
         (c >= 0x0E46 && c <= 0x0E4E);
}

UChar32 Before(std::string_view text, size_t at) {
  if (at == 0) return 0;
  int32_t offset = static_cast<int32_t>(at);
  UChar32 c = 0;
  U8_PREV_OR_FFFD(text.data(), 0, offset, c);
  return c;
}

UChar32 After(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  size_t offset = at;
  UChar32 c = 0;
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), c);
  return c;
}

// Whether a Thai line that began at `at`, after a blank, would part a number from the word that it counts or that
// names it, as "20 / ใบ" or "เลเวล / 9". A count written "x20" ends its phrase, as in a list of goods.
bool PartsThaiNumber(std::string_view text, size_t at) {
  const auto isDigit = [](UChar32 c) { return c >= '0' && c <= '9'; };
  size_t blank = at;
  while (blank > 0 && text[blank - 1] == ' ') --blank;
  if (blank == at) return false;
  const UChar32 before = Before(text, blank), after = After(text, at);
  if (IsThai(before)) return isDigit(after);
  if (!isDigit(before) || !IsThai(after)) return false;
  size_t number = blank;
  while (number > 0 && isDigit(text[number - 1])) --number;
  return number == 0 || text[number - 1] != 'x';
}

// Whether a line that began at `at`, after a blank, would part a count written "x3" from the good that it counts, as
// in a list of goods "…, Key / x3".
bool PartsCount(std::string_view text, size_t at) {
  return at > 0 && text[at - 1] == ' ' && at + 1 < text.size() && text[at] == 'x' && text[at + 1] >= '0' &&
         text[at + 1] <= '9';
}

// Words that begin the phrase that they join to what went before: a Thai line had better begin with one than end with
// it, as "…ต้นไม้ / และขอนไม้".
constexpr std::string_view ThaiConjunctions[] = {"และ", "หรือ", "แต่", "เพื่อ"};

// Lets a line begin before each conjunction that the rules read as a word of its own.
void MarkThaiConjunctions(std::string_view text, size_t from, size_t to, std::vector<Opportunity>& mayBegin) {
  for (size_t at = from + 1; at < to; ++at) {
    if (mayBegin[at] != Opportunity::Fallback) continue;
    for (const std::string_view word : ThaiConjunctions) {
      const size_t end = at + word.size();
      if (end <= to && text.substr(at).starts_with(word) &&
          (end == to || mayBegin[end] != Opportunity::None || text[end] == ' '))
        mayBegin[at] = Opportunity::Preferred;
    }
  }
}

// Where a Thai word that the dictionary did not know begins or ends.
bool MayBreakThaiAt(std::string_view text, size_t at) {
  const UChar32 before = Before(text, at), after = After(text, at);
  return IsThai(before) && IsThai(after) && !IsThaiLeadingVowel(before) && !IsThaiDependent(after);
}

// A word of two letters, as นม, is found inside too many others, as ขนม, to be told apart there.
constexpr size_t MinUnknownLetters = 3;

size_t Letters(std::string_view text) {
  size_t letters = 0;
  for (const char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return letters;
}

// Whether a line may begin at `at` between two Thai letters, or lies at an edge of the Thai script.
bool MayBeWordEdge(std::string_view text, size_t at) {
  return !IsThai(Before(text, at)) || !IsThai(After(text, at)) || MayBreakThaiAt(text, at);
}

// The sonorants that a silent ห leads, as in หรือ, เหมือน or เหรอ: no Thai word ends with that ห, so nothing parts the
// two.
constexpr std::u32string_view LedByHo = U"งญนมยรลว";

// Whether `at` parts the two consonants of a cluster that begins a syllable, as ก|ลับ, ส|ร้าง or ห|รอ: the second one
// bears the syllable's vowel or tone.
bool PartsThaiCluster(std::string_view text, size_t at) {
  const UChar32 first = Before(text, at), second = After(text, at);
  if (first == U'ห') return LedByHo.find(second) != LedByHo.npos;
  const bool isCluster = (std::u32string_view(U"กขคตปผพ").find(first) != std::u32string_view::npos &&
                          std::u32string_view(U"รลว").find(second) != std::u32string_view::npos) ||
                         (first == U'ส' && second == U'ร');
  if (!isCluster) return false;
  size_t next = at;
  UChar32 c = 0;
  U8_NEXT_OR_FFFD(text.data(), next, text.size(), c);
  const UChar32 vowel = After(text, next);
  return IsThaiDependent(vowel) || vowel == U'อ';
}

}  // namespace

struct LineBreaks::Breakers {
  std::map<std::string, std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>, std::less<>> ByLocale;
  struct Word {
    std::string Text;
    // Whether the rules cut it when it stands alone. One that they keep whole alone may still be read wrongly beside
    // others.
    bool IsCutAlone;
    // Whether it is long enough to be told apart inside others, and the dictionary does not know it: the rules read it
    // twice over as one word. The dictionary joins such a word to the one beside it and then reads that from its
    // middle, as ต้อ|งมีเลเวล for ต้อง มี เลเวล.
    bool IsUnknown;
  };
  std::map<std::string, std::vector<Word>, std::less<>> Whole;

  // Opening ICU's rules and dictionaries is slow, so each language's breaker is kept.
  UBreakIterator& For(const std::string& locale) {
    auto found = ByLocale.find(locale);
    if (found == ByLocale.end()) {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaker(
          ubrk_open(UBRK_LINE, locale.c_str(), nullptr, 0, &status), ubrk_close);
      if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
      found = ByLocale.emplace(locale, std::move(breaker)).first;
    }
    return *found->second;
  }

  // Where the rules let a line begin inside text[from, to), read as a text of its own. Leaves `to` as it was, unless it
  // ends the text.
  void Mark(std::string_view text, size_t from, size_t to, std::string_view language,
            std::vector<Opportunity>& mayBegin) {
    const std::string_view part = text.substr(from, to - from);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> source(
        utext_openUTF8(nullptr, part.data(), static_cast<int64_t>(part.size()), &status), utext_close);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    const auto mark = [&](const std::string& locale, auto opportunityAt) {
      UBreakIterator& breaker = For(locale);
      ubrk_setUText(&breaker, source.get(), &status);
      if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
      for (int32_t next = ubrk_next(&breaker); next != UBRK_DONE; next = ubrk_next(&breaker)) {
        const size_t at = from + static_cast<size_t>(next);
        // A line that began with the sign of repetition would repeat nothing.
        if ((at < to || to == text.size()) && After(text, at) != ThaiRepeat)
          mayBegin[at] = std::max(mayBegin[at], opportunityAt(at));
      }
    };
    const bool isJapanese = language == "ja", isThai = language == "th";
    mark(IcuLocale(language), [&](size_t at) {
      if (isJapanese) return Opportunity::LastResort;
      if (PartsCount(text, at)) return Opportunity::LastResort;
      if (!isThai) return Opportunity::Preferred;
      // Thai sets a blank between its phrases and none between the words of one, so a line had better end at a blank
      // than leave the last word of a phrase, or its closing particle, alone on the next. The blanks around a number
      // set no phrase apart.
      if (PartsThaiNumber(text, at)) return Opportunity::LastResort;
      if (Before(text, at) == U'ห' && LedByHo.find(After(text, at)) != LedByHo.npos) return Opportunity::None;
      return IsThai(Before(text, at)) && IsThai(After(text, at)) ? Opportunity::Fallback : Opportunity::Preferred;
    });
    if (isThai) MarkThaiConjunctions(text, from, to, mayBegin);
    if (!isJapanese) return;
    mark(JapanesePhrases, [&](size_t at) {
      const UChar32 before = Before(text, at), after = After(text, at);
      const bool isParticle = Particles.find(before) != Particles.npos &&
                              (before != U'で' || TeFormBeforeDe.find(Before(text, at - 3)) == TeFormBeforeDe.npos);
      // A kana after a kanji most often ends its word, as a verb's ending, or is the particle that ends its phrase.
      // Two kanji side by side are most often one word, as 密航者 or 審査員, which the dictionary may not know.
      const bool insideWord =
          (IsHiragana(after) && (IsHan(before) || (IsHiragana(before) && !isParticle))) ||
          (IsKatakana(before) && IsKatakana(after)) ||
          (IsHan(after) && (IsHan(before) || HonorificPrefixes.find(before) != HonorificPrefixes.npos));
      return insideWord ? Opportunity::Fallback : Opportunity::Preferred;
    });
    // The phrases may run an object on into its verb, as 小麦をあげましょう, which a line then cuts inside the verb.
    for (size_t at = from + 1; at < to; ++at) {
      if (mayBegin[at] != Opportunity::None && Before(text, at) == ObjectParticle)
        mayBegin[at] = Opportunity::Preferred;
    }
  }
};

LineBreaks::LineBreaks() : _breakers(std::make_unique<Breakers>()) {}
LineBreaks::~LineBreaks() = default;

void LineBreaks::KeepWhole(std::string_view language, std::vector<std::string> words) {
  Breakers& breakers = *Singleton::Of<LineBreaks>()._breakers;
  breakers.Whole.erase(std::string(language));
  std::vector<Breakers::Word> whole;
  const auto isWhole = [](const std::vector<Opportunity>& mayBegin, size_t from, size_t to) {
    return std::all_of(mayBegin.begin() + static_cast<ptrdiff_t>(from) + 1,
                       mayBegin.begin() + static_cast<ptrdiff_t>(to), [](auto at) { return at == Opportunity::None; });
  };
  for (std::string& word : words) {
    if (word.empty()) continue;
    const bool isCut = !isWhole(Find(word, language), 0, word.size());
    const auto twice = Find(word + word, language);
    const bool isUnknown = MinUnknownLetters <= Letters(word) && !isCut &&
                           (twice[word.size()] == Opportunity::None || !isWhole(twice, 0, word.size()) ||
                            !isWhole(twice, word.size(), 2 * word.size()));
    whole.push_back({std::move(word), isCut, isUnknown});
  }
  breakers.Whole.emplace(std::string(language), std::move(whole));
}

std::vector<Opportunity> LineBreaks::Find(std::string_view text, std::string_view language) {
  Breakers& breakers = *Singleton::Of<LineBreaks>()._breakers;
  std::vector<Opportunity> mayBegin(text.size() + 1, Opportunity::None);
  breakers.Mark(text, 0, text.size(), language, mayBegin);
  const auto whole = breakers.Whole.find(language);
  if (whole == breakers.Whole.end()) return mayBegin;

  // The breaker's dictionary does not know the game's own names, and cuts some of them, and the words after them,
  // which it reads from the middle of the name. Where it did, the name is a word of its own, and the texts around it
  // are read again without it.
  std::vector<bool> isInside(mayBegin.size());
  std::vector<std::pair<size_t, size_t>> cut;
  // A word found where no word can begin or end, as นม inside คนมา, is not that word.
  const auto occurrences = [&](const std::string& word, auto each) {
    for (size_t begin = text.find(word); begin != text.npos; begin = text.find(word, begin + 1)) {
      if (MayBeWordEdge(text, begin) && MayBeWordEdge(text, begin + word.size())) each(begin, begin + word.size());
    }
  };
  std::vector<std::pair<size_t, size_t>> found;
  for (const Breakers::Word& word : whole->second)
    occurrences(word.Text, [&](size_t begin, size_t end) { found.emplace_back(begin, end); });
  for (const auto& [word, isCutAlone, isUnknown] : whole->second) {
    occurrences(word, [&](size_t begin, size_t end) {
      // Nor is a word that the rules keep whole alone found across a longer one, as มีอา in ไม่มีอาหาร.
      if (!isCutAlone && std::ranges::any_of(found, [&](const auto& other) {
            return other.second - other.first > end - begin && other.first < end && begin < other.second;
          }))
        return;
      bool wasCut = false, partsCluster = false;
      for (size_t inside = begin + 1; inside < end; ++inside) {
        wasCut |= mayBegin[inside] != Opportunity::None;
        partsCluster |= mayBegin[inside] != Opportunity::None && PartsThaiCluster(text, inside);
      }
      const auto isGlued = [&](size_t edge) {
        return mayBegin[edge] == Opportunity::None && IsThai(Before(text, edge)) && IsThai(After(text, edge));
      };
      // A word that the rules keep whole alone may still be read wrongly beside others: cut where its first
      // consonants make one sound, as มาส|ร้าง for มา สร้าง, or, where the dictionary does not know it, joined to the
      // word beside it or cut.
      const bool isOwn =
          (isCutAlone && wasCut) || partsCluster || (isUnknown && (wasCut || isGlued(begin) || isGlued(end)));
      // Nor is a line to begin inside a word that the rules cut alone where it was found whole, when the texts around
      // it are read again.
      if (isOwn || isCutAlone) {
        for (size_t inside = begin + 1; inside < end; ++inside) isInside[inside] = true;
      }
      if (isOwn) cut.emplace_back(begin, end);
    });
  }
  if (cut.empty()) return mayBegin;
  std::ranges::sort(cut);
  const auto readAgain = [&](size_t from, size_t to) {
    if (to <= from) return;
    std::fill(mayBegin.begin() + static_cast<ptrdiff_t>(from) + 1, mayBegin.begin() + static_cast<ptrdiff_t>(to),
              Opportunity::None);
    breakers.Mark(text, from, to, language, mayBegin);
  };
  size_t from = 0;
  for (const auto& [begin, end] : cut) {
    readAgain(from, begin);
    from = std::max(from, end);
  }
  readAgain(from, text.size());
  for (size_t at = 0; at < mayBegin.size(); ++at) {
    if (isInside[at]) mayBegin[at] = Opportunity::None;
  }
  for (const auto& [begin, end] : cut) {
    for (const size_t edge : {begin, end}) {
      // A name stands inside its phrase, as any other word does.
      if (!isInside[edge] && mayBegin[edge] == Opportunity::None && MayBreakThaiAt(text, edge))
        mayBegin[edge] = Opportunity::Fallback;
    }
  }
  return mayBegin;
}

}  // namespace Hearth::Engine
