// One font file: which characters it has, how it shapes a run of them, and its glyphs as coverage. A file is opened
// when it is first asked, so that the fonts of other languages cost nothing until a text needs them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Hearth::Engine {

class FontFace {
 public:
  // Lengths are in ems.
  struct Shaped {
    unsigned Index;
    // The byte at which its characters begin.
    size_t Cluster;
    Vec2 Offset;
    float Advance;
  };

  struct Coverage {
    int Width = 0, Height = 0;
    // The top left corner, from the pen and with y up.
    int Left = 0, Top = 0;
    std::vector<uint8_t> Alpha;
  };

  // The faces of content/fonts.csv, in its order.
  static const std::vector<std::unique_ptr<FontFace>>& All();

  // Throws ContentError when there is no such file.
  FontFace(std::string name, std::filesystem::path path, float lineHeight, float thickening);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  const std::string Name;
  // In ems.
  const float LineHeight;

  // These throw ContentError when the file is not a font.
  bool Has(char32_t character) const;
  std::vector<Shaped> Shape(std::string_view text, size_t begin, size_t end) const;
  // Grown by `outline` pixels all round.
  Coverage Rasterise(unsigned index, float pixelSize, float outline) const;
  bool IsOpen() const { return _face != nullptr; }

 private:
  void Open() const;

  std::filesystem::path _path;
  // Ems added to the width of every stroke.
  float _thickening;
  mutable FT_LibraryRec_* _library = nullptr;
  mutable FT_FaceRec_* _face = nullptr;
  mutable hb_font_t* _shaper = nullptr;
};

}  // namespace Hearth::Engine
