// Waiting, checking, and the life of the process.
#include <map>
#include <memory>

#include "commands.h"
#include "engine/core/content.h"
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
