// hearth-pack: turns the text sources under content/ into what the game loads.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "pictures.h"
#include "steps.h"

int main(int argc, char** argv) {
  using namespace Hearth::Pack;
  Folders folders;
  std::pair<std::string, fs::path> sheet;
  CLI::App command("Builds Hearth Journal's content.");
  command.add_option("source", folders.Source, "The content folder")->required()->check(CLI::ExistingDirectory);
  auto* target = command.add_option_group("What to make")->require_option(1);
  target->add_option("--output", folders.Output, "The folder to build into");
  target->add_option("--sheet", sheet, "An atlas, and the PNG file to show its pictures in");
  command.add_option("--cache", folders.Cache, "Where rendered pictures and sounds are kept")
      ->envname("HEARTH_PACK_CACHE");
  CLI11_PARSE(command, argc, argv);

  try {
    if (folders.Output.empty()) {
      std::vector<Picture> pictures = ReadPictures(folders);
      std::erase_if(pictures, [&](const Picture& picture) { return picture.Atlas != sheet.first; });
      if (pictures.empty()) throw std::runtime_error("There is no atlas " + sheet.first);
      WriteContactSheet(pictures, sheet.second);
      return 0;
    }
    if (folders.Cache.empty()) folders.Cache = folders.Output / "cache";
    for (const auto step : {CopyTexts, CopyFonts, PackAtlases, RenderSounds}) step(folders);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
