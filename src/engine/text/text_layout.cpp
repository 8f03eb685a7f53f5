#include "engine/text/text_layout.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "engine/core/singleton.h"
#include "engine/locale/locale.h"
#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"
#include "engine/text/font_face.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

namespace Hearth::Engine {
namespace {

// In ems: half the height of a capital, which centres a line optically; and the strike-through.
constexpr float BaselineBelowMiddle = 0.37f;
constexpr float StrikeBottom = 0.3f, StrikeTop = 0.4f;
constexpr float ShrinkStep = 0.95f;
// A box that was sized from a layout must hold that layout again, despite rounding.
constexpr float FitTolerance = 0.05f;
// How full a line must be to end after a sentence rather than at the last place that fits: a short first sentence,
// as レンガね！, may stand on a line of its own, but an exclamation of a word or two, as 陸だ！, runs on. It is counted
// in characters, each as wide as a kanji, so that 1枚目。 is as long as 一枚目。.
constexpr float SentenceLineShare = 0.2f;

// Closing marks, small kana, prolonged sounds and the like, which no line begins with.
bool KeptOffLineStart(UChar32 c) {
  switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER: return true;
    default: return false;
  }
}

// The text shaped once at size 1, from which lines of any size and width are cut.
class ShapedText {
 public:
  struct Lines {
    std::vector<TextLayout::Line> All;
    Vec2 Size{0};
    bool SplitsWord = false;
    // Of each line: its first piece and the one after its last, and how far down from the top it ends.
    std::vector<std::pair<size_t, size_t>> Pieces;
    std::vector<float> Bottoms;
  };

  explicit ShapedText(MarkedText text) : _text(std::move(text)) {
    for (size_t i = 0; i < _text.Spans.size(); ++i) {
      ShapeSpan(_text.Spans[i], i + 1 < _text.Spans.size() ? _text.Spans[i + 1].Begin : _text.Plain.size());
    }
  }

  Lines Break(float size, float width, float spacing) {
    Lines lines;
    for (size_t begin = 0; begin < _pieces.size();) {
      const size_t end = LineEnd(begin, (width + FitTolerance) / size, lines.SplitsWord);
      TextLayout::Line& line = lines.All.emplace_back(MakeLine(begin, end, size));
      float tallest = 0, height = 0;
      for (size_t i = begin; i < end; ++i) {
        tallest = std::max(tallest, _pieces[i].Span->Scale * size);
        height = std::max(height, _pieces[i].Span->Scale * size * FontFace::All()[_pieces[i].Font]->LineHeight);
      }
      if (begin > 0) lines.Size.y += height * (spacing - 1);
      line.Baseline = lines.Size.y + height / 2 + tallest * BaselineBelowMiddle;
      lines.Size = {std::max(lines.Size.x, line.Width), lines.Size.y + height};
      lines.Pieces.emplace_back(begin, end);
      lines.Bottoms.push_back(lines.Size.y);
      begin = end;
    }
    return lines;
  }

  // Keeps the lines that the box holds, at least one. A kept line that runs past the box's width, and the last kept
  // one when lines were left out, are cut between two characters and end in an ellipsis.
  void Cut(Lines& lines, Vec2 box, float size) const {
    size_t kept = 1;
    while (kept < lines.All.size() && lines.Bottoms[kept] <= box.y + FitTolerance) ++kept;
    const bool leavesOut = kept < lines.All.size();
    lines.All.resize(kept);
    lines.Size = {0, lines.Bottoms[kept - 1]};
    for (size_t index = 0; index < kept; ++index) {
      TextLayout::Line& line = lines.All[index];
      if (line.Width > box.x + FitTolerance || (leavesOut && index + 1 == kept)) {
        const auto [begin, end] = lines.Pieces[index];
        line = CutLine(begin, end, box.x, size, line.Baseline);
      }
      lines.Size.x = std::max(lines.Size.x, line.Width);
    }
  }

 private:
  static constexpr std::string_view EllipsisText = "\u2026";

  TextLayout::Line CutLine(size_t begin, size_t end, float width, float size, float baseline) const {
    const int font = Fonts::FontFor(U'\u2026');
    const float em = size * (end > begin ? _pieces[end - 1].Span->Scale : 1);
    const auto dots = FontFace::All()[font]->Shape(EllipsisText, 0, EllipsisText.size());
    float dotsWidth = 0;
    for (const auto& dot : dots) dotsWidth += dot.Advance * em;
    // The widest run of whole characters that leaves room for the dots.
    float used = 0;
    size_t cut = begin;
    for (size_t i = begin; i < end; ++i) {
      used += _pieces[i].Width() * size;
      if (used + dotsWidth > width + FitTolerance) break;
      if (i + 1 == _pieces.size() || BeginsCluster(i + 1)) cut = i + 1;
    }
    while (cut > begin && IsBlank(cut - 1)) --cut;
    TextLayout::Line line = MakeLine(begin, cut, size);
    line.Baseline = baseline;
    line.Text += EllipsisText;
    const Color color = end > begin ? _pieces[end - 1].Span->Color.value_or(Color()) : Color();
    const bool hasOwnColor = end > begin && _pieces[end - 1].Span->Color.has_value();
    for (const auto& dot : dots) {
      line.Glyphs.push_back(
          {font, dot.Index, Vec2(line.Width, 0) + dot.Offset * em, dot.Advance * em, em, color, hasOwnColor, false});
      line.Width += dot.Advance * em;
    }
    return line;
  }

  struct Piece : FontFace::Shaped {
    int Font;
    const MarkedText::Span* Span;

    float Width() const { return Advance * Span->Scale; }
  };

  void ShapeSpan(const MarkedText::Span& span, size_t end) {
    size_t runBegin = span.Begin;
    int runFont = 0;
    for (size_t next = span.Begin; next < end;) {
      const size_t at = next;
      UChar32 character = 0;
      U8_NEXT_OR_FFFD(_text.Plain.data(), next, end, character);
      const int font = Fonts::FontFor(character < ' ' ? ' ' : character);
      if (font != runFont) ShapeRun(span, std::exchange(runFont, font), std::exchange(runBegin, at), at);
    }
    ShapeRun(span, runFont, runBegin, end);
  }

  void ShapeRun(const MarkedText::Span& span, int font, size_t begin, size_t end) {
    if (begin == end) return;
    for (const auto& shaped : FontFace::All()[font]->Shape(_text.Plain, begin, end))
      _pieces.push_back({shaped, font, &span});
  }

  unsigned char FirstByte(size_t piece) const { return _text.Plain[_pieces[piece].Cluster]; }
  bool IsBlank(size_t piece) const { return FirstByte(piece) <= ' '; }
  bool BeginsCluster(size_t piece) const { return _pieces[piece].Cluster != _pieces[piece - 1].Cluster; }
  UChar32 After(size_t piece) const {
    size_t at = ByteOf(piece);
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(_text.Plain.data(), at, _text.Plain.size(), c);
    return c;
  }
  size_t ByteOf(size_t piece) const { return piece < _pieces.size() ? _pieces[piece].Cluster : _text.Plain.size(); }

  // A line that would end a few characters into a sentence, or a few short of its end, ends after the sentence
  // instead: Japanese that breaks after 。, ！ or ？ reads in whole sentences. It does so only where the line stays
  // at least a fifth full and the paragraph takes no more lines, nor splits another word, than it would have.
  size_t LineEnd(size_t begin, float width, bool& splitsWord) {
    bool longestSplitsWord = false;
    const size_t longest = LongestLineEnd(begin, width, longestSplitsWord);
    const auto takeLongest = [&] {
      splitsWord |= longestSplitsWord;
      return longest;
    };
    if (longest >= _pieces.size() || FirstByte(longest - 1) == '\n' || EndsSentence(longest)) return takeLongest();
    float characters = 0;
    size_t sentenceEnd = 0;
    for (size_t i = begin; i + 1 < longest; ++i) {
      if (i == begin || BeginsCluster(i)) ++characters;
      if (characters >= width * SentenceLineShare && BeginsCluster(i + 1) && EndsSentence(i + 1) &&
          MayBegin(i + 1) == LineBreaks::Opportunity::Preferred)
        sentenceEnd = i + 1;
    }
    if (sentenceEnd == 0) return takeLongest();
    const auto [lines, splits] = LinesTo(sentenceEnd, width);
    const auto [longestLines, longestSplits] = LinesTo(longest, width);
    if (lines > longestLines || (splits && !longestSplits && !longestSplitsWord)) return takeLongest();
    return sentenceEnd;
  }

  // How many lines the paragraph takes from `begin` to its end, and whether one splits a word.
  std::pair<size_t, bool> LinesTo(size_t begin, float width) {
    size_t lines = 0;
    bool splits = false;
    for (size_t at = begin; at < _pieces.size();) {
      ++lines;
      at = LongestLineEnd(at, width, splits);
      if (FirstByte(at - 1) == '\n') break;
    }
    return {lines, splits};
  }

  // Whether the text before `piece` ends a sentence: 。, ！ or ？, then any closing marks and blanks.
  bool EndsSentence(size_t piece) const {
    int32_t at = static_cast<int32_t>(ByteOf(piece));
    while (at > 0) {
      UChar32 character = 0;
      U8_PREV_OR_FFFD(_text.Plain.data(), 0, at, character);
      if (character == U'。' || character == U'！' || character == U'？') return true;
      if (character != ' ' && character != U'\u3000' && character != U'」' && character != U'』' && character != U'）')
        return false;
    }
    return false;
  }

  LineBreaks::Opportunity MayBegin(size_t piece) {
    if (_mayBegin.empty()) _mayBegin = LineBreaks::Find(_text.Plain, Locale::Language());
    return _mayBegin[ByteOf(piece)];
  }

  // The end of the longest line from `begin` that fits, at the best kind of place to end it that the line offers.
  size_t LongestLineEnd(size_t begin, float width, bool& splitsWord) {
    float used = 0;
    for (size_t i = begin; i < _pieces.size(); ++i) {
      if (FirstByte(i) == '\n') return i + 1;
      used += _pieces[i].Width();
      if (used <= width || i == begin || IsBlank(i) || !BeginsCluster(i)) continue;
      // The texts on screen are in the chosen language, and are broken by its rules.
      if (_mayBegin.empty()) _mayBegin = LineBreaks::Find(_text.Plain, Locale::Language());
      using enum LineBreaks::Opportunity;
      for (const auto least : {Preferred, Fallback, LastResort}) {
        for (size_t cut = i; cut > begin; --cut) {
          if (!BeginsCluster(cut) || _mayBegin[ByteOf(cut)] < least) continue;
          // A box that can shrink had better do so than cut inside a phrase.
          splitsWord |= least == LastResort;
          return cut;
        }
      }
      // Nothing fits: the line is cut where it overflows, though not before a mark that no line may begin with.
      splitsWord = true;
      for (size_t cut = i; cut > begin; --cut) {
        if (BeginsCluster(cut) && !KeptOffLineStart(After(cut))) return cut;
      }
      return i;
    }
    return _pieces.size();
  }

  TextLayout::Line MakeLine(size_t begin, size_t end, float size) const {
    // The spaces that end the whole text stay, so that a caret moves as they are typed.
    while (end > begin && IsBlank(end - 1) && (end < _pieces.size() || FirstByte(end - 1) != ' ')) --end;
    TextLayout::Line line{.Text = _text.Plain.substr(ByteOf(begin), ByteOf(end) - ByteOf(begin))};
    for (size_t i = begin; i < end; ++i) {
      if (FirstByte(i) < ' ') continue;
      const Piece& piece = _pieces[i];
      const float em = size * piece.Span->Scale;
      line.Glyphs.push_back({piece.Font, piece.Index, Vec2(line.Width, 0) + piece.Offset * em, piece.Advance * em, em,
                             piece.Span->Color.value_or(Color()), piece.Span->Color.has_value(), piece.Span->IsStruck});
      line.Width += piece.Advance * em;
    }
    return line;
  }

  const MarkedText _text;
  std::vector<Piece> _pieces;
  std::vector<LineBreaks::Opportunity> _mayBegin;
};

// 0 at the left or top, 1 at the right or bottom.
template <class Alignment>
float Fraction(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

void TextStyle::Read(const Attributes& read) {
  if (read(Size, "font-size") && Size <= 0) read.Refuse("font-size", "is not above zero");
  read(MinSize, "min-font-size");
  read(Color, "color");
  read(OutlineWidth, "outline");
  read(OutlineColor, "outline-color");
  read(Align, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
  read(VerticalAlign, "valign",
       {{"top", TextVerticalAlign::Top}, {"middle", TextVerticalAlign::Middle}, {"bottom", TextVerticalAlign::Bottom}});
  read(LineSpacing, "line-spacing");
  read(Wraps, "wrap");
  read(IsRich, "rich");
  read(Ellipsis, "ellipsis");
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : _style(style) {
  ShapedText shaped(style.IsRich ? ParseMarkup(text, style.Size) : MarkedText{std::string(text)});
  while (true) {
    auto lines = shaped.Break(_style.Size, style.Wraps ? box.x : Unbounded, style.LineSpacing);
    const bool fits = !lines.SplitsWord && lines.Size.x <= box.x + FitTolerance && lines.Size.y <= box.y + FitTolerance;
    if (fits || style.MinSize <= 0 || _style.Size <= style.MinSize) {
      const bool overflows = lines.Size.x > box.x + FitTolerance || lines.Size.y > box.y + FitTolerance;
      if (overflows && style.Ellipsis && !lines.All.empty()) shaped.Cut(lines, box, _style.Size);
      _lines = std::move(lines.All);
      _size = lines.Size;
      break;
    }
    _style.Size = std::max(style.MinSize, _style.Size * ShrinkStep);
  }
  _style.OutlineWidth *= _style.Size / style.Size;
}

int TextLayout::GlyphCount() const {
  size_t count = 0;
  for (const Line& line : _lines) count += line.Glyphs.size();
  return static_cast<int>(count);
}

Bounds TextLayout::Placed(const Bounds& box) const {
  const Vec2 min = box.Min + (box.Size() - _size) * Vec2(Fraction(_style.Align), 1 - Fraction(_style.VerticalAlign));
  return {min, min + _size};
}

Vec2 TextLayout::LineOrigin(const Line& line, const Bounds& box) const {
  const Bounds placed = Placed(box);
  return {placed.Min.x + (_size.x - line.Width) * Fraction(_style.Align), placed.Max.y - line.Baseline};
}

Vec2 TextLayout::EndPoint(const Bounds& box) const {
  if (_lines.empty()) return Placed(box).Min - Vec2(0, _style.Size * BaselineBelowMiddle);
  return LineOrigin(_lines.back(), box) + Vec2(_lines.back().Width, 0);
}

void TextLayout::Draw(DrawList& list, const Bounds& box, int glyphLimit) const {
  // A greyed subtree keeps its texts in their own colours, so that a red or green amount still reads as such.
  const bool wasGrey = std::exchange(list.Current.IsGrey, false);
  // All the outlines go under all the letters, or each would cut into its neighbour.
  if (_style.OutlineWidth > 0) DrawPass(list, box, glyphLimit, true);
  DrawPass(list, box, glyphLimit, false);
  list.Current.IsGrey = wasGrey;
}

void TextLayout::DrawPass(DrawList& list, const Bounds& box, int glyphLimit, bool isOutline) const {
  auto& atlas = Singleton::Of<GlyphAtlas>();
  const float pixelScale = list.PixelScale();
  const float outlineEms = isOutline ? _style.OutlineWidth / _style.Size : 0;
  for (const Line& line : _lines) {
    const Vec2 origin = LineOrigin(line, box);
    for (const Glyph& glyph : line.Glyphs) {
      if (glyphLimit-- <= 0) return;
      const Color color = isOutline           ? _style.OutlineColor * Color().WithAlpha(_style.Color.A)
                          : glyph.HasOwnColor ? glyph.Color * Color().WithAlpha(_style.Color.A)
                                              : _style.Color;
      const Vec2 pen = origin + glyph.Offset;
      const auto& entry =
          atlas.Get(glyph.Font, glyph.Index, GlyphAtlas::Rung::For(glyph.Size * pixelScale, outlineEms));
      if (entry.Page) {
        list.DrawQuad(*entry.Page, {pen + entry.Box.Min * glyph.Size, pen + entry.Box.Max * glyph.Size}, entry.Uv,
                      color);
      }
      if (glyph.IsStruck && !isOutline) {
        list.DrawBox({pen + Vec2(0, StrikeBottom * glyph.Size), pen + Vec2(glyph.Advance, StrikeTop * glyph.Size)},
                     color);
      }
    }
  }
}

}  // namespace Hearth::Engine
