/*
 * Shows text given as a string or as a translated key, and measures it for the layout. A changed
 * text or an edited style goes through Forget, which voids three cached layouts: unwrapped,
 * wrapped at a width, and fitted to the box. LayOut rebuilds one when it is next asked for.
 */
#include "engine/ui/label.h"

#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/scene/attributes.h"
#include "engine/text/fonts.h"

namespace Hearth::Engine {
namespace {

// How far text may shrink unless its style says.
constexpr float SmallestShare = 0.5f;
// Keeps rounding from wrapping or shrinking text in a box that was measured for it.
constexpr float Slack = 1;

}  // namespace

void Label::Read(const Attributes& read) {
  _style.Read(read);
  Color = _style.Color;
  read(_text, "text");
  read(_key, "key");
}

void Label::SetText(std::string text) {
  // Without a key Translate returns at once, so a later change of language leaves this text alone.
  _key.clear();
  Show(std::move(text));
}

void Label::SetKey(std::string_view tableAndKey) {
  _key = tableAndKey;
  FollowLanguage();
}

void Label::FollowLanguage() {
  Translate();
  if (!_key.empty() && !std::exchange(_isListening, true)) Locale::Changed().Add(*this, &Label::Translate);
}

void Label::Translate() {
  if (_key.empty()) return;
  const size_t slash = _key.find('/');
  Show(Locale::Text(_key.substr(0, slash), _key.substr(slash + 1)));
  if (_text.empty()) Log::Error("{}: there is no text \"{}\"", GetNode().Path(), _key);
}

void Label::Show(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Forget();
}

TextStyle& Label::EditStyle() {
  // The layouts are voided before the caller writes to the style, so the write must come before
  // the next measuring.
  Forget();
  return _style;
}

void Label::Forget() {
  _unwrapped.Box = _wrapped.Box = _drawn.Box = std::nullopt;
  // With both axes fixed the text has no say in the rect's size, so the layout can stand.
  const Rect& rect = GetRect();
  if (rect.GetPlacement().Mode != std::array{Sizing::Fixed, Sizing::Fixed}) rect.Invalidate();
}

TextLayout& Label::LayOut(Cached& cache, Vec2 box) {
  if (cache.Box != box || cache.FontVersion != Fonts::Version()) {
    TextStyle style = _style;
    if (style.MinSize == 0) style.MinSize = style.Size * SmallestShare;
    cache = {TextLayout(_text, style, box + Slack), box, Fonts::Version()};
  }
  return cache.Layout;
}

float Label::NaturalWidth() { return LayOut(_unwrapped, Vec2(TextLayout::Unbounded)).Size().x; }

float Label::NaturalHeight(float width) {
  // NaturalWidth has just brought the unwrapped layout up to date, which the result here relies
  // on.
  if (width >= NaturalWidth()) return _unwrapped.Layout.Size().y;
  return LayOut(_wrapped, {width, TextLayout::Unbounded}).Size().y;
}

void Label::Draw(DrawList& list, const Bounds& box) {
  if (_text.empty()) return;
  TextLayout& layout = LayOut(_drawn, box.Size());
  layout.SetColor(Color);
  layout.Draw(list, box, VisibleGlyphs);
}

}  // namespace Hearth::Engine
