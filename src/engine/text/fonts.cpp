#include "engine/text/fonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/content.h"
#include "engine/core/singleton.h"
#include "engine/text/font_face.h"

namespace Hearth::Engine {

void Fonts::SetFallback(std::string_view name) {
  const auto& faces = FontFace::All();
  const auto found =
      std::ranges::find_if(faces, [name](const auto& face) { return name.empty() || face->Name == name; });
  if (found == faces.end()) throw ContentError(fmt::format("unknown font \"{}\"", name));
  Singleton::Of<Fonts>()._fallback = static_cast<int>(found - faces.begin());
}

std::string Fonts::Fallback() {
  const int fallback = Singleton::Of<Fonts>()._fallback;
  return fallback == 0 ? "" : FontFace::All()[fallback]->Name;
}

int Fonts::Version() { return Singleton::Of<Fonts>()._fallback; }

bool Fonts::HasGlyph(char32_t character) { return FontFace::All().at(FontFor(character))->Has(character); }

int Fonts::FontFor(char32_t character) {
  const auto& faces = FontFace::All();
  const int fallback = Singleton::Of<Fonts>()._fallback;
  // The general punctuation, such as the ellipsis, which Japanese sets centred and full-width, takes the script's own
  // shape where the fallback has one.
  const bool isPunctuation = character >= 0x2000 && character < 0x2070;
  for (const int preferred : isPunctuation ? std::array{fallback, 0} : std::array{0, fallback}) {
    if (faces.at(preferred)->Has(character)) return preferred;
  }
  // A name typed in another script than the language's, the player's own included, draws in letters, not boxes.
  const auto found = std::ranges::find_if(faces, [character](const auto& face) { return face->Has(character); });
  return found == faces.end() ? 0 : static_cast<int>(found - faces.begin());
}

}  // namespace Hearth::Engine
