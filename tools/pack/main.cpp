// hearth-pack: turns the text sources under content/ into what the game loads.
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "checks/checks.h"
#include "engine/core/command_line.h"
#include "engine/core/content.h"
#include "gamedata/vode_loader.h"
#include "island_overview.h"
#include "jobs/build_jobs.h"
#include "pack_folders.h"
#include "pictures.h"
#include "steps.h"

// Reads the command line, then does one of four jobs: an island's picture, desktop icons, an
// atlas's contact sheet or the whole build. The worker count is settled before any of them, as the
// threads and the SVG renderer take it from there. The build runs its steps in order on the same
// folders and then, unless told not to, checks the result. Exceptions from the work end in a
// message and status 1.
int main(int argc, char** argv) {
  using namespace Hearth::Pack;
  // The synthesiser writes only files, yet would look for the sound server, and leave its cookie in the home folder.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Folders folders;
  std::pair<std::string, fs::path> sheet, island, icons;
  bool skipsChecks = false;
  std::size_t jobs = 0;
  CLI::App command("Builds Hearth Journal's content.", "hearth-pack");
  command.add_option("source", folders.Source, "The content folder")
      ->required()
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  // Exactly one of the four options must be given, which lets the branches below tell the job by
  // which value is not empty.
  auto* target = command.add_option_group("What to make")->require_option(1);
  target->add_option("--output", folders.Output, "The folder to build into")->type_name("DIR");
  target->add_option("--sheet", sheet, "An atlas, and the PNG file to show its pictures in")->type_name("ATLAS FILE");
  target->add_option("--island", island, "An island's id, and the PNG file to show it in")->type_name("ID FILE");
  target->add_option("--icons", icons, "A picture under the source's art/, and the folder to render desktop icons into")
      ->type_name("PICTURE DIR");
  command.add_option("--cache", folders.Cache, "Where rendered pictures and sounds are kept")
      ->envname("HEARTH_PACK_CACHE")
      ->type_name("DIR");
  command
      .add_option("--jobs", jobs,
                  "Threads to work on where the build that runs the packer does not tell its jobs; 0 for every core")
      ->type_name("N");
  command.add_flag("--no-checks", skipsChecks, "Build a partial folder, without checking its parts against each other");
  if (const auto status = Hearth::Engine::ParseCommandLine(command, argc, argv)) return *status;

  try {
    // The jobs of a surrounding build come before --jobs, which is a fallback: with ninja -j4
    // above and --jobs 8, at most 4 workers run.
    const std::size_t workers = BuildJobs(jobs);
    SetWorkers(workers);
    // The SVG renderer keeps a pool of its own, of a thread for each core unless told otherwise.
    setenv("RAYON_NUM_THREADS", std::to_string(workers).c_str(), 0);
    if (!island.first.empty()) {
      WriteIslandOverview(folders, island.first, island.second);
      return 0;
    }
    if (!icons.first.empty()) {
      WriteIcons(folders.Source / "art" / icons.first, icons.second);
      return 0;
    }
    // With no island, icons or output given, the sheet is what remains.
    if (folders.Output.empty()) {
      std::vector<Picture> pictures = ReadPictures(folders);
      // The atlas must match exactly; a name that leaves no picture is an error rather than an
      // empty sheet.
      std::erase_if(pictures, [&](const Picture& picture) { return picture.Atlas != sheet.first; });
      if (pictures.empty()) throw std::runtime_error("There is no atlas " + sheet.first);
      WriteContactSheet(pictures, sheet.second);
      return 0;
    }
    // Waits until here because it derives from the output folder, which the jobs above lack; they
    // draw without the cache.
    if (folders.Cache.empty()) folders.Cache = folders.Output / "cache";
    for (const auto step : {CopyTexts, CopyFonts, PackAtlases, RenderSounds}) step(folders);
    if (skipsChecks) return 0;

    // The checks need both roots set first: the built files come from the output, the tables from
    // the source.
    Hearth::Engine::Content::SetRoot(folders.Output);
    Com::Orvan::Vode::VodeLoader::SetSource(Com::Orvan::Vode::Csv::FolderSource(folders.Source / "tables"));
    const std::vector<std::string> faults = CheckContent(folders.Source);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    // Faults are printed together before the build fails, so one run shows the whole list.
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearth-pack: {}\n", error.what());
    return 1;
  }
}
