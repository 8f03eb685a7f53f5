// A line or two of text in the world, aligned about its node. Sizes are in picture pixels, as for sprites.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace Hearth::Engine {

// Attributes: text, and those of TextStyle.
class TextRenderer : public Drawable {
 public:
  std::string Text;
  TextStyle Style;

  void Draw(DrawList& list) override;

 protected:
  void Read(const Attributes& read) override;

 private:
  TextLayout _layout;
  std::string _laidOutText;
  TextStyle _laidOutStyle;
  int _fontVersion = -1;
};

}  // namespace Hearth::Engine
