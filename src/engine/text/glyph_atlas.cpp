/*
 * Caches each glyph by font, index and rung, and packs new ones on shelves, left to right and then
 * down the newest page. Entries point into a deque, so adding pages leaves them valid. Once the
 * budget is exceeded, the first Get of a later frame forgets everything and refills the same
 * pages.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

constexpr int PageSide = 1024;
constexpr size_t PageBudget = 4;
constexpr float StepsPerDoubling = 5;
// 8 to 194 pixels.
constexpr int SmallestStep = 15, LargestStep = 38;
constexpr float OutlineUnitsPerEm = 256;
constexpr int WidestOutline = 127;
// Clear pixels round each glyph, for the filter to fade into.
constexpr int Margin = 1;

}  // namespace

GlyphAtlas::Rung GlyphAtlas::Rung::For(float pixelSize, float outlineEms) {
  // Rounds up, so that within the ladder a glyph is shrunk rather than enlarged: 30 pixels gives
  // step 25, which is 32 pixels.
  return {std::clamp(CeilToInt(std::log2(pixelSize) * StepsPerDoubling), SmallestStep, LargestStep),
          std::clamp(RoundToInt(outlineEms * OutlineUnitsPerEm), 0, WidestOutline)};
}

const GlyphAtlas::Entry& GlyphAtlas::Get(int font, unsigned index, Rung rung) {
  // Must come before the lookup, since it may clear the map.
  StartOverIfFull();
  // Step and outline each fit in a byte because Rung::For clamps them.
  const auto [entry, isNew] = _entries.try_emplace(uint64_t{index} << 32 | font << 16 | rung.Step << 8 | rung.Outline);
  if (isNew) {
    const float size = std::exp2(rung.Step / StepsPerDoubling);
    entry->second = Place(FontFace::All()[font]->Rasterise(index, size, size * rung.Outline / OutlineUnitsPerEm), size);
  }
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Place(const FontFace::Coverage& coverage, float pixelSize) {
  const int width = coverage.Width + 2 * Margin;
  const int height = coverage.Height + 2 * Margin;
  if (coverage.Alpha.empty() || width > PageSide || height > PageSide) return {};
  if (_penX + width > PageSide) {
    _penX = 0;
    _shelfY += std::exchange(_shelfHeight, 0);
  }
  // Also resets a pen left over from before the atlas started over.
  if (_pagesInUse == 0 || _shelfY + height > PageSide) OpenPage();

  Texture& page = _pages[_pagesInUse - 1];
  ++page.Version;
  for (int y = 0; y < coverage.Height; ++y) {
    std::copy_n(&coverage.Alpha[static_cast<size_t>(y) * coverage.Width], coverage.Width,
                &page.Alpha.At(_penX + Margin, _shelfY + Margin + y));
  }
  // Height 24 and top 20 give a bottom of 20 + 1 - 26 = -5, one clear pixel below the ink.
  const Vec2 bottomLeft(coverage.Left - Margin, coverage.Top + Margin - height);
  const Entry entry{&page,
                    {bottomLeft / pixelSize, (bottomLeft + Vec2(width, height)) / pixelSize},
                    {Vec2(_penX, _shelfY + height) / float{PageSide}, Vec2(_penX + width, _shelfY) / float{PageSide}}};
  _penX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  page.Alpha.UsedRows = std::max(page.Alpha.UsedRows, _shelfY + height);
  return entry;
}

void GlyphAtlas::OpenPage() {
  // White throughout, so only the alpha is kept.
  if (_pagesInUse == _pages.size()) _pages.emplace_back().Alpha = AlphaBitmap(PageSide, PageSide);
  AlphaBitmap& alpha = _pages[_pagesInUse++].Alpha;
  // A reused page still holds old ink, and Place writes no margins.
  std::ranges::fill(alpha.Values, uint8_t{0});
  alpha.UsedRows = 0;
  _penX = _shelfY = _shelfHeight = 0;
}

// Only between frames, when no draw list points into the pages.
void GlyphAtlas::StartOverIfFull() {
  const int64_t frame = FrameClock::FrameCount();
  // The exchange comes first so that every call records the frame; otherwise pages could be
  // dropped in mid-frame.
  if (std::exchange(_lastFrame, frame) == frame || _pagesInUse <= PageBudget) return;
  _entries.clear();
  _pagesInUse = 0;
}

}  // namespace Hearth::Engine
