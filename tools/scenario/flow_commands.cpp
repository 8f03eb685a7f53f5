// Waiting, checking, and the life of the process.
#include <algorithm>
#include <map>
#include <memory>

#include "commands.h"
#include "engine/core/content.h"
#include "engine/host/window.h"
#include "engine/time/clocks.h"
#include "gamedata/vode_loader.h"

namespace Hearth::Scenario {

using namespace Engine;

Check Compare(std::string what, std::function<int64_t()> measure, Words& words) {
  using Relation = std::function<bool(int64_t, int64_t)>;
  const auto holds = words.OneOf<Relation>({{"==", std::equal_to()},
                                            {"!=", std::not_equal_to()},
                                            {">=", std::greater_equal()},
                                            {"<=", std::less_equal()},
                                            {">", std::greater()},
                                            {"<", std::less()}});
  return [what, measure, holds, wanted = words.Integer()]() -> std::optional<std::string> {
    if (holds(measure(), wanted)) return std::nullopt;
    return fmt::format("{} is {}", what, measure());
  };
}

namespace {

using Game::Scripts::AssetLoader::VodeLoader;

// What the window's own pixels hold, which it shows in parts, and the kept picture read back, against the same scene
// drawn whole: prints how many pixels of each differ by more than a rounding's levels in a channel, and saves NAME.png,
// the window's pixels with those that differ in magenta, NAME_shown.png and NAME_whole.png. A picture presented whole
// goes to the window past its own pixels, which keep what was last handed to them there: where they differ, the
// window's contents on the display (the display's own grab of it) tell whether the player sees it.
void CompareShown(Runner& runner, const std::string& name) {
  constexpr int MostDifference = 2;
  Window& window = runner.GetWindow();
  const Bitmap shown = window.Shown();
  if (shown.Pixels.empty()) throw Failure("the window does not show in parts");
  // Read back through the kept picture, as `shot` does.
  const Bitmap kept = window.Capture();
  // Its kept picture given up, the window draws the whole picture into a new one.
  window.KeepPicture(false);
  window.KeepPicture(true);
  window.ShowInParts(true);
  const Bitmap whole = window.Capture();
  if (whole.Width != shown.Width || whole.Height != shown.Height) {
    throw Failure(fmt::format("the window shows {}x{} pixels, the picture is {}x{}", shown.Width, shown.Height,
                              whole.Width, whole.Height));
  }
  const auto isDifferent = [](const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > MostDifference;
  };
  Bitmap marked = shown;
  int64_t differing = 0, keptDiffering = 0;
  for (size_t i = 0; i < whole.Pixels.size(); ++i) {
    keptDiffering += isDifferent(kept.Pixels[i], whole.Pixels[i]);
    if (!isDifferent(shown.Pixels[i], whole.Pixels[i])) continue;
    ++differing;
    marked.Pixels[i] = Pixel{255, 0, 255, 255};
  }
  marked.SavePng(runner.OutputPath(name + ".png"));
  whole.SavePng(runner.OutputPath(name + "_whole.png"));
  shown.SavePng(runner.OutputPath(name + "_shown.png"));
  fmt::print("{}: of {} pixels, {} shown and {} kept differ from the picture drawn whole\n", name, whole.Pixels.size(),
             differing, keptDiffering);
}
namespace Csv = Com::Orvan::Vode::Csv;

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// The shipped tables, each followed by the rows that the script has added to it.
class AddedRows {
 public:
  // The file's name names the table, and its first line repeats the table's.
  void Add(const std::filesystem::path& file) {
    const std::string table = file.stem().string();
    std::optional<Csv::TableText> shipped;
    try {
      shipped = _shipped(table);
    } catch (const Csv::TableError&) {
    }
    if (!shipped) throw Failure(fmt::format("there is no table {}", table));
    const std::string text = ReadFile(file);
    if (FirstLine(text) != FirstLine(shipped->Text)) throw Failure(fmt::format("the columns are not {}'s", table));
    std::string& rows = _rows[table];
    rows.append(text.substr(FirstLine(text).size()));
    if (!rows.ends_with('\n')) rows += '\n';
  }

  Csv::TableSource Source() const {
    return [shipped = _shipped, rows = _rows](const std::string& name) {
      std::optional<Csv::TableText> text = shipped(name);
      if (const auto added = rows.find(name); text && added != rows.end()) {
        if (!text->Text.ends_with('\n')) text->Text += '\n';
        text->Text += added->second;
      }
      return text;
    };
  }

 private:
  Csv::TableSource _shipped = Csv::FolderSource(Engine::Content::Root() / "tables");
  std::map<std::string, std::string> _rows;
};

// Ends the game as `end` does, and starts it again; `meanwhile` runs while no game is running.
void StartAgain(Runner& runner, void (Application::*end)(), const std::function<void()>& meanwhile = {}) {
  (runner.Game.*end)();
  if (meanwhile) meanwhile();
  runner.IsPaused = false;
  runner.Game.Start();
}

}  // namespace

void AddFlowCommands(Runner& runner) {
  auto& commands = runner.Commands;
  commands["wait"] = [&](Words& words) { runner.Wait(words.Seconds()); };
  commands["skip"] = [](Words& words) {
    const double sign = words.Accept("back") ? -1 : 1;
    WallClock::Advance(Seconds(sign * words.Seconds()));
  };
  commands["expect"] = [&](Words& words) {
    if (const auto reason = runner.ReadCondition(words)()) throw Failure(*reason);
  };
  commands["until"] = [&](Words& words) {
    const Check check = runner.ReadCondition(words);
    runner.Until(check, words.Accept("within") ? words.Seconds() : Runner::DefaultPatience);
  };
  runner.Conditions["not"] = [&](Words& words) -> Check {
    return [check = runner.ReadCondition(words)] {
      return check() ? std::nullopt : std::optional<std::string>("it holds");
    };
  };

  commands["include"] = [&](Words& words) { runner.Include(words.Next("a file")); };
  commands["allow-error"] = [&](Words& words) { runner.AllowError(words.Next("the error's text")); };
  commands["shot"] = [&](Words& words) { runner.Shoot(words.Next("the picture's name")); };
  commands["compare-shown"] = [&](Words& words) { CompareShown(runner, words.Next("the picture's name")); };

  commands["pause"] = [&](Words&) { runner.Game.SetPaused(runner.IsPaused = true); };
  commands["resume"] = [&](Words&) { runner.Game.SetPaused(runner.IsPaused = false); };
  commands["restart"] = [&](Words&) { StartAgain(runner, &Application::Quit); };
  commands["crash"] = [&](Words&) { StartAgain(runner, &Application::Stop); };
  commands["reopen"] = [&](Words& words) {
    std::optional<std::pair<std::string, std::uintmax_t>> cut;
    if (!words.AtEnd()) cut = {words.Next("a file"), words.Integer()};
    const std::filesystem::path folder = runner.Game.Options().DataDirectory;
    if (cut && folder.empty()) throw Failure("only a game started with --data-dir has files");
    runner.IsPaused = false;
    runner.Game.Reopen([&] {
      if (cut) std::filesystem::resize_file(folder / cut->first, cut->second);
    });
  };
  commands["table"] = [&runner, added = std::make_shared<AddedRows>()](Words& words) {
    added->Add(runner.Locate(words.Next("a file")));
    StartAgain(runner, &Application::Quit, [&] { VodeLoader::SetSource(added->Source()); });
  };
}

}  // namespace Hearth::Scenario
