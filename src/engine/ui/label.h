// Text in a canvas. It wraps at its width, and shrinks when it overflows its box.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Hearth::Engine {

// Attributes: text, or key ("table/key", which follows the language), and those of TextStyle.
class Label : public Graphic {
 public:
  // For text that is typed out letter by letter.
  int VisibleGlyphs = std::numeric_limits<int>::max();

  // With its markup.
  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // "common/Yes". The text follows the language until another is set.
  void SetKey(std::string_view tableAndKey);

  const TextStyle& Style() const { return _style; }
  TextStyle& EditStyle();
  void SetFontSize(float size) { EditStyle().Size = size; }

  // The text as it lies in its box now.
  const TextLayout& Layout() { return LayOut(_drawn, GetRect().Size()); }

  void Draw(DrawList& list, const Bounds& box) override;
  bool HasNaturalSize() const override { return true; }
  float NaturalWidth() override;
  float NaturalHeight(float width) override;

 protected:
  void Read(const Attributes& read) override;
  void OnCreate() override { FollowLanguage(); }

 private:
  struct Cached {
    TextLayout Layout;
    std::optional<Vec2> Box;
    int FontVersion = 0;
  };

  void FollowLanguage();
  void Translate();
  void Show(std::string text);
  void Forget();
  TextLayout& LayOut(Cached& cache, Vec2 box);

  std::string _text;
  std::string _key;
  bool _isListening = false;
  TextStyle _style;
  Cached _unwrapped, _wrapped, _drawn;
};

}  // namespace Hearth::Engine
