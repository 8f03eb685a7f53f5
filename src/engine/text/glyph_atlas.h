// Glyphs rasterised on first use at about the size at which they are shown, on shared pages.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/assets/texture.h"
#include "engine/scene/geometry.h"
#include "engine/text/font_face.h"

namespace Hearth::Engine {

class GlyphAtlas {
 public:
  static constexpr bool OutlivesReset = true;

  // A size from a ladder of few, so that text that is being scaled reuses its glyphs.
  struct Rung {
    int Step;
    // In 256ths of an em.
    int Outline;

    static Rung For(float pixelSize, float outlineEms);
  };

  struct Entry {
    // Null for a glyph without ink.
    const Texture* Page = nullptr;
    // In ems from the pen.
    Bounds Box;
    Bounds Uv;
  };

  const Entry& Get(int font, unsigned index, Rung rung);

 private:
  Entry Place(const FontFace::Coverage& coverage, float pixelSize);
  void OpenPage();
  void StartOverIfFull();

  std::unordered_map<uint64_t, Entry> _entries;
  std::deque<Texture> _pages;
  size_t _pagesInUse = 0;
  int _penX = 0, _shelfY = 0, _shelfHeight = 0;
  int64_t _lastFrame = -1;
};

}  // namespace Hearth::Engine
