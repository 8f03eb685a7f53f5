/*
 * Draws text from a cached layout, which is made anew only when the text, the style or the font
 * version differs from what it was made with.
 */
#include "engine/text/text_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"
#include "engine/text/fonts.h"

namespace Hearth::Engine {

void TextRenderer::Read(const Attributes& read) {
  Drawable::Read(read);
  read(Text, "text");
  Style.Read(read);
}

void TextRenderer::Draw(DrawList& list) {
  if (_laidOutText != Text || _laidOutStyle != Style || _fontVersion != Fonts::Version()) {
    // No box is given, so lines end only at line breaks in the text.
    _layout = TextLayout(_laidOutText = Text, _laidOutStyle = Style);
    _fontVersion = Fonts::Version();
  }
  list.Current.Transform = list.Current.Transform * Affine::From(Vec2(0), 0, Vec2(1 / PixelsPerUnit));
  if (list.IsVisible(_layout.Placed({}))) _layout.Draw(list, {});
}

}  // namespace Hearth::Engine
