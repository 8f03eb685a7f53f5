// Text shaped, broken into lines and ready to draw at any scale. Laying out is the costly part: keep the layout until
// the text, the style, the box or Fonts::Version changes.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/geometry.h"

namespace Hearth::Engine {

class Attributes;
class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  // The em, in the units of the box.
  float Size = 36;
  // Text that overflows its box shrinks, at most to this size. 0 never shrinks.
  float MinSize = 0;
  Engine::Color Color;
  float OutlineWidth = 0;
  Engine::Color OutlineColor = Engine::Color::Black();
  TextAlign Align = TextAlign::Center;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
  float LineSpacing = 1;
  bool Wraps = true;
  // Obeys <color=...>, <size=...> and <s>. Off for text that a player or a mail supplies.
  bool IsRich = true;
  // Text that overflows its box even at MinSize is cut where the box ends, at a whole character, and ends in "…":
  // for a name that a player chose, which must not run over what stands beside it.
  bool Ellipsis = false;

  // Attributes: font-size, min-font-size, color, outline, outline-color, align (left, center, right), valign (top,
  // middle, bottom), line-spacing, wrap, rich, ellipsis.
  void Read(const Attributes& read);
  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  struct Glyph {
    int Font;
    unsigned Index;
    // From the start of its line's baseline.
    Vec2 Offset;
    float Advance;
    float Size;
    Engine::Color Color;
    bool HasOwnColor;
    bool IsStruck;
  };

  struct Line {
    // Without markup or trailing spaces.
    std::string Text;
    std::vector<Glyph> Glyphs;
    float Width = 0;
    // Down from the top of the text.
    float Baseline = 0;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box = Vec2(Unbounded));

  // What the text takes up, after any shrinking.
  Vec2 Size() const { return _size; }
  float FontSize() const { return _style.Size; }
  const std::vector<Line>& Lines() const { return _lines; }
  int GlyphCount() const;

  // Recolours without laying out again.
  void SetColor(Color color) { _style.Color = color; }
  // Where the text lies when aligned in `box`.
  Bounds Placed(const Bounds& box) const;
  // The end of the last line's baseline, for a caret.
  Vec2 EndPoint(const Bounds& box) const;
  // Draws the first `glyphLimit` glyphs, aligned in `box`.
  void Draw(DrawList& list, const Bounds& box, int glyphLimit = std::numeric_limits<int>::max()) const;

 private:
  Vec2 LineOrigin(const Line& line, const Bounds& box) const;
  void DrawPass(DrawList& list, const Bounds& box, int glyphLimit, bool isOutline) const;

  TextStyle _style;
  std::vector<Line> _lines;
  Vec2 _size{0};
};

// The text as it reads, without the tags that rich text obeys.
std::string StripMarkup(std::string_view text);

}  // namespace Hearth::Engine
