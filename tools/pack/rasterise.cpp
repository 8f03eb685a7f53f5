/*
 * Turns pictures into pixels with cairo, using librsvg for SVG documents and FreeType with
 * HarfBuzz for glyphs. Draw is the shared step and gives a cairo surface. Rasterise converts that
 * to a Bitmap, bleeds its colours outwards and keeps the result in the cache, while the contact
 * sheet, the icons and the collage draw afresh and save a PNG. Objects of the C libraries are held
 * by Own, so an exception on the way still releases them.
 */
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <hb-ft.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/content.h"
#include "pictures.h"

namespace Hearth::Pack {
namespace {

using namespace Engine;

constexpr const char* ColorFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int BleedPixels = 4;

// The release function is part of the type, and it is not called for a null pointer, so a failed
// creation can be wrapped before it is checked.
template <auto Free, class T>
auto Own(T* pointer) {
  return std::unique_ptr<T, decltype(Free)>(pointer, Free);
}

void DrawSvg(cairo_t* canvas, const Picture& picture) {
  GError* error = nullptr;
  const auto svg = Own<g_object_unref>(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.Source.data()), picture.Source.size(), &error));
  // The document is scaled to fit this rectangle, whatever size it names itself; that is how
  // WriteIcons gets several sizes from one file.
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.Width), static_cast<double>(picture.Height)};
  if (svg && rsvg_handle_render_document(svg.get(), canvas, &viewport, &error)) return;
  // Either call fills in `error` when it fails, and the message is copied into the exception
  // before the error is freed.
  throw ContentError(picture.File, picture.Line, Own<g_error_free>(error)->message);
}

// Shaping joins a sequence of characters into its one glyph; 0 if the font has no such glyph.
unsigned FindGlyph(FT_Face face, const std::string& characters) {
  // The font takes its own reference to the face, so releasing it here leaves the caller's face
  // usable.
  const auto font = Own<hb_font_destroy>(hb_ft_font_create_referenced(face));
  const auto buffer = Own<hb_buffer_destroy>(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), characters.c_str(), -1, 0, -1);
  // Invisible characters such as variation selectors would otherwise stay as glyphs of their own
  // and spoil the count of one.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.get(), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  // After shaping, `codepoint` holds a glyph index, not a character. A sequence that the font
  // cannot join gives several glyphs and so counts as missing.
  return count == 1 ? glyphs->codepoint : 0;
}

void DrawGlyph(cairo_t* canvas, const Picture& picture) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Releasing the library releases its faces too, so the face needs no owner of its own.
  const auto owner = Own<FT_Done_FreeType>(library);
  FT_Face face = nullptr;
  // A colour bitmap font has fixed sizes rather than outlines; this picks its first, and the
  // drawing is scaled from there.
  if (FT_New_Face(library, ColorFont, 0, &face) != 0 || FT_Select_Size(face, 0) != 0) {
    throw ContentError(fmt::format("{}: cannot be read", ColorFont));
  }
  const unsigned glyph = FindGlyph(face, picture.Source);
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw ContentError(picture.File, picture.Line,
                       fmt::format("the colour font has no glyph for \"{}\"", picture.Source));
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // The surface borrows FreeType's pixels without copying them, so they must outlast the painting.
  // FreeType's premultiplied BGRA bytes are cairo's ARGB words on a little-endian machine.
  const auto source = Own<cairo_surface_destroy>(
      cairo_image_surface_create_for_data(bitmap.buffer, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.rows, bitmap.pitch));
  // The longer side fills the picture and the other is centred: a bitmap of 136 by 128 in a
  // picture of 68 is drawn at 0.5, as 68 by 64.
  const double scale = static_cast<double>(picture.Width) / std::max(bitmap.width, bitmap.rows);
  cairo_translate(canvas, picture.Width / 2.0, picture.Height / 2.0);
  cairo_scale(canvas, scale, scale);
  cairo_set_source_surface(canvas, source.get(), bitmap.width / -2.0, bitmap.rows / -2.0);
  cairo_paint(canvas);
}

// Cairo's pixels are premultiplied ARGB words.
Bitmap FromCairo(cairo_surface_t* surface) {
  // Cairo may hold back drawing, so it must be flushed before its memory is read.
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const auto* word = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  // The words are read without a gap between rows, which holds because a row of 32-bit pixels
  // needs no padding.
  for (Pixel& pixel : bitmap.Pixels) {
    const uint32_t argb = *word++;
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
      // Undoes the premultiplying: a channel of 64 under an alpha of 128 becomes 64 * 255 / 128 =
      // 127. The cap keeps a channel that exceeds its alpha from wrapping round.
      return static_cast<uint8_t>(std::min(255u, (argb >> shift & 255) * 255 / alpha));
    };
    // Clear pixels keep the bitmap's initial value, as they hold no colour to recover and would
    // divide by zero.
    if (alpha > 0) pixel = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
  }
  return bitmap;
}

// Each pass carries colour one pixel further, to the sides or up and down, so four passes reach
// four such steps from the ink. Alpha stays 0, so the picture looks the same until it is filtered.
void Bleed(Bitmap& bitmap) {
  std::vector<char> isColored;
  for (const Pixel& pixel : bitmap.Pixels) isColored.push_back(pixel.A > 0);
  for (int pass = 0; pass < BleedPixels; ++pass) {
    // Sources come from the state before the pass. With the live one, the scan would drag a colour
    // along a whole row in a single pass.
    const std::vector<char> wasColored = isColored;
    const auto spread = [&](int from, int to) {
      // The first neighbour to reach a pixel gives its colour; later ones, and pixels with ink,
      // change nothing.
      if (!wasColored[from] || std::exchange(isColored[to], true)) return;
      bitmap.Pixels[to] = bitmap.Pixels[from];
      bitmap.Pixels[to].A = 0;
    };
    for (int i = 0; i < std::ssize(wasColored); ++i) {
      // The first column has no left neighbour; without the test, colour would leak in from the
      // end of the row above.
      if (i % bitmap.Width > 0) spread(i - 1, i), spread(i, i - 1);
      if (i >= bitmap.Width) spread(i - bitmap.Width, i), spread(i, i - bitmap.Width);
    }
  }
}

// The drawing context lasts until the end of the statement that draws, so it is gone before the
// surface is handed out.
auto Draw(const Picture& picture) {
  auto surface =
      Own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width, picture.Height));
  (picture.IsGlyph ? DrawGlyph : DrawSvg)(Own<cairo_destroy>(cairo_create(surface.get())).get(), picture);
  return surface;
}

}  // namespace

Bitmap Rasterise(const Folders& folders, const Picture& picture) {
  // The width is in the key because one glyph may be wanted at several sizes with the same source.
  // The height need not be: a glyph's equals its width, and an SVG's stands in its source.
  return Bitmap::Load(Cached(folders, fmt::format("{} {}", picture.Width, picture.Source), [&] {
    Bitmap bitmap = FromCairo(Draw(picture).get());
    Bleed(bitmap);
    return bitmap.Encode();
  }));
}

void WriteContactSheet(const std::vector<Picture>& pictures, const fs::path& path) {
  constexpr int Columns = 10, Cell = 192, Caption = 18;
  // Rounds up, so 23 pictures take 3 rows; an empty list still gets one, as a sheet needs some
  // height.
  const int rows = std::max(1, (static_cast<int>(pictures.size()) + Columns - 1) / Columns);
  const auto sheet = Own<cairo_surface_destroy>(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Columns * Cell, rows * (Cell + Caption)));
  const auto owner = Own<cairo_destroy>(cairo_create(sheet.get()));
  cairo_t* canvas = owner.get();
  cairo_set_source_rgb(canvas, 0.66, 0.78, 0.6);
  cairo_paint(canvas);
  cairo_set_font_size(canvas, Caption * 0.7);
  for (int i = 0; i < std::ssize(pictures); ++i) {
    const Picture& picture = pictures[i];
    // Drops the previous picture's shift and scale, which would otherwise add up from cell to
    // cell.
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, i % Columns * Cell, i / Columns * (Cell + Caption));
    cairo_set_source_rgb(canvas, 0, 0, 0);
    cairo_move_to(canvas, Caption / 2, Cell + Caption / 2);
    cairo_show_text(canvas, picture.Name.c_str());
    // Large pictures shrink to 174 pixels on their longer side, one of 348 by half; small ones are
    // not enlarged.
    const double scale = std::min(1.0, static_cast<double>(Cell - Caption) / std::max(picture.Width, picture.Height));
    cairo_translate(canvas, Cell / 2, Cell / 2);
    cairo_scale(canvas, scale, scale);
    // Cairo keeps its own reference to the source, so the surface outlives the temporary that Draw
    // returned.
    cairo_set_source_surface(canvas, Draw(picture).get(), -picture.Width / 2, -picture.Height / 2);
    cairo_paint(canvas);
  }
  FromCairo(sheet.get()).SavePng(path);
}

void WriteIcons(const fs::path& svg, const fs::path& folder) {
  fs::create_directories(folder);
  for (const int size : {32, 48, 64, 128, 256, 512}) {
    // Each size is rendered from the SVG itself rather than shrunk from a larger one. The file is
    // set so that a fault can name it.
    const Picture icon{.File = svg.string(), .Source = ReadFile(svg), .Width = size, .Height = size};
    FromCairo(Draw(icon).get()).SavePng(folder / fmt::format("{0}x{0}.png", size));
  }
}

void WriteCollage(const std::vector<PlacedPicture>& pictures, Vec2 size, float scale, const fs::path& path) {
  const auto collage = Own<cairo_surface_destroy>(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CeilToInt(size.x * scale), CeilToInt(size.y * scale)));
  const auto canvas = Own<cairo_destroy>(cairo_create(collage.get()));
  cairo_scale(canvas.get(), scale, scale);
  // Keeps each drawn surface by the picture's address, so a tile placed hundreds of times is
  // rendered once, provided its placements share one Picture.
  std::map<const Picture*, decltype(Draw({}))> drawn;
  for (const auto& [picture, pivot] : pictures) {
    if (!drawn.contains(picture)) drawn.emplace(picture, Draw(*picture));
    // Taking the picture's own pivot from the place's gives its top left, before scaling: a place
    // of (100, 80) and a pivot of (32, 48) give (68, 32), which a scale of 0.4 puts at (27.2,
    // 12.8).
    cairo_set_source_surface(canvas.get(), drawn.at(picture).get(), pivot.x - picture->Pivot[0],
                             pivot.y - picture->Pivot[1]);
    cairo_paint(canvas.get());
  }
  FromCairo(collage.get()).SavePng(path);
}

}  // namespace Hearth::Pack
