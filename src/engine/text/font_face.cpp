/*
 * Serves fonts through two libraries that open the same file: HarfBuzz shapes text into positioned
 * glyph indices, and FreeType renders such an index as coverage. The first call to Has, Shape or
 * Rasterise opens the file, so these const methods fill mutable handles. Shape answers in ems,
 * whatever the size, while Rasterise works in pixels.
 */
#include "engine/text/font_face.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "engine/core/singleton.h"

namespace Hearth::Engine {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

struct FontCatalog {
  static constexpr bool OutlivesReset = true;

  // The order of the rows matters: a face's place is its number, and Fonts takes number 0 as the
  // main font.
  FontCatalog() {
    const CsvFile file(Content::Root() / "fonts.csv");
    for (const auto& row : file.Rows()) {
      const std::string& name = file.Text(row, "name");
      Faces.push_back(std::make_unique<FontFace>(name, Content::Root() / "fonts" / name,
                                                 file.Number(row, "line_height"), file.Number(row, "thicken")));
    }
  }

  std::vector<std::unique_ptr<FontFace>> Faces;
};

// Emboldening grows the shape up and to the right, so it is moved back by half to stay centred. At
// 50 pixels, 0.02 em is 1 pixel: a strength of 64, then a shift of -32 on both axes.
void Thicken(FT_Glyph glyph, float pixels) {
  if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
  FT_Outline* shape = &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
  const int strength = RoundToInt(pixels * Subpixels);
  FT_Outline_Embolden(shape, strength);
  FT_Outline_Translate(shape, -strength / 2, -strength / 2);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, RoundToInt(pixels * Subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // The outer border replaces the glyph and the old one is freed, hence the reference parameter.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

}  // namespace

const std::vector<std::unique_ptr<FontFace>>& FontFace::All() { return Singleton::Of<FontCatalog>().Faces; }

FontFace::FontFace(std::string name, std::filesystem::path path, float lineHeight, float thickening)
    : Name(std::move(name)), LineHeight(lineHeight), _path(std::move(path)), _thickening(thickening) {
  if (!std::filesystem::is_regular_file(_path)) throw ContentError(fmt::format("{}: no such font", _path.string()));
}

FontFace::~FontFace() {
  hb_font_destroy(_shaper);
  // Closes the face too, which belongs to the library.
  FT_Done_FreeType(_library);
}

void FontFace::Open() const {
  if (_face) return;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, _path.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    throw ContentError(fmt::format("{}: not a font", _path.string()));
  }
  hb_blob_t* blob = hb_blob_create_from_file(_path.c_str());
  hb_face_t* shapes = hb_face_create(blob, 0);
  // The font keeps its own reference to the face, and the face to the blob, so the local ones can
  // go at once.
  _shaper = hb_font_create(shapes);
  hb_face_destroy(shapes);
  hb_blob_destroy(blob);
  _library = library;
  // Set last, as it marks the font as open: after a failure it is still null, and the next call
  // tries again.
  _face = face;
}

bool FontFace::Has(char32_t character) const {
  Open();
  return FT_Get_Char_Index(_face, character) != 0;
}

std::vector<FontFace::Shaped> FontFace::Shape(std::string_view text, size_t begin, size_t end) const {
  Open();
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // Takes the whole text, so that characters outside the run still give context. Clusters count
  // from the text's start: a run from byte 4 begins at cluster 4.
  hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), begin, end - begin);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Or the process's locale would choose among a font's regional forms.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // The shaper has no scale set, so it answers in font units: 500 of 1000 per em is 0.5.
  const float em = _face->units_per_EM;
  std::vector<Shaped> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / em,
                      places[i].x_advance / em});
  }
  return glyphs;
}

FontFace::Coverage FontFace::Rasterise(unsigned index, float pixelSize, float outline) const {
  Open();
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(_face, 0, RoundToInt(pixelSize * Subpixels), 0, 0) != 0 ||
      FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(_face->glyph, &glyph) != 0) {
    return {};
  }
  // Comes before the outline, which must surround the thickened strokes.
  Thicken(glyph, _thickening * pixelSize);
  if (outline > 0) Grow(_library, glyph, outline);
  Coverage coverage;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    coverage = {static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top};
    for (int y = 0; y < coverage.Height; ++y) {
      // The pitch may exceed the width, but Alpha is packed without gaps.
      const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
      coverage.Alpha.insert(coverage.Alpha.end(), row, row + coverage.Width);
    }
  }
  // Frees the bitmap or, if rendering failed, the outline glyph.
  FT_Done_Glyph(glyph);
  return coverage;
}

}  // namespace Hearth::Engine
