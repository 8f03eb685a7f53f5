// The built programs, run as a person runs them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>
#include <regex>
#include <sstream>

#include "engine/assets/csv_file.h"
#include "engine/assets/texture.h"
#include "engine/core/content.h"
#include "engine/core/math.h"
#include "engine/core/words.h"

namespace Hearth {
namespace {

namespace fs = std::filesystem;
using Engine::ReadFile;
using Engine::Vec2;
using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  ProgramsTest() { fs::create_directories(_folder); }
  ~ProgramsTest() override { fs::remove_all(_folder); }

  void Write(const fs::path& name, std::string_view text) const {
    fs::create_directories((_folder / name).parent_path());
    std::ofstream(_folder / name) << text;
  }

  // Runs a shell command in the test's folder, and returns its exit code.
  int Shell(const std::string& command) {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const int status = std::system(
        fmt::format("cd '{}' && PATH='{}':$PATH && ({}) >output 2>&1", _folder.string(), programs.string(), command)
            .c_str());
    _output = ReadFile(_folder / "output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Pack() { return Shell("hearth-pack content --output built --cache cache --no-checks"); }
  void WriteContent() const {
    Write("content/fonts.csv", "name,file\n");
    Write("content/languages.csv", "code,name\nen,English (en)\n");
    Write("content/art/a/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
  }

  const fs::path _folder = fs::temp_directory_path() / fmt::format("hearth-programs-{}", getpid());
  std::string _output;
};

TEST_F(ProgramsTest, PackRedoesOnlyWhatChangedAndDropsWhatIsGone) {
  WriteContent();
  Write("content/art/b/glyphs.csv", "name,emoji,size\negg,🥚,32\n");
  Write("content/templates/old.xml", "<templates/>");
  ASSERT_EQ(Pack(), 0) << _output;
  const auto before = Engine::ListFiles(_folder / "built/atlases", ".page");
  const auto builtAt = fs::last_write_time(before.at(0));

  Write("content/art/b/glyphs.csv", "name,emoji,size\negg,🍞,32\n");
  fs::remove(_folder / "content/templates/old.xml");
  ASSERT_EQ(Pack(), 0) << _output;
  EXPECT_THAT(Engine::ListFiles(_folder / "built/atlases", ".page"),
              testing::ElementsAre(before[0], testing::Ne(before.at(1))));
  EXPECT_EQ(fs::last_write_time(before[0]), builtAt);
  EXPECT_FALSE(fs::exists(_folder / "built/templates/old.xml"));
}

TEST_F(ProgramsTest, PackOutlinesEachPictureTightlyWithAllOfItsInkInside) {
  WriteContent();
  const auto svg = [](std::string_view shape) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>{}</svg>", shape);
  };
  Write("content/art/a/disc.svg", svg("<circle cx='32' cy='32' r='24'/>"));
  // Slanted away from the diagonals, as a palm's trunk, and a wedge that a few corners hold.
  Write("content/art/a/bar.svg", svg("<line x1='6' y1='58' x2='58' y2='28' stroke='black' stroke-width='6'/>"));
  Write("content/art/a/wedge.svg", svg("<polygon points='6,58 58,58 6,26'/>"));
  // A haze of alpha 2 in 255 over all of the box, too faint to count, around a small disc, and in a corner a mark of
  // alpha 7, faint but ink.
  Write("content/art/a/haze.svg", svg("<rect width='64' height='64' fill-opacity='0.008'/><circle cx='32' cy='32' "
                                      "r='12'/><rect x='4' y='4' width='4' height='4' fill-opacity='0.02'/>"));
  ASSERT_EQ(Pack(), 0) << _output;
  const Engine::CsvFile index(_folder / "built/atlases/a.csv");
  const auto rowOf = [&](const std::string& address) -> const auto& {
    return *std::ranges::find(index.Rows(), address, [&](const auto& row) { return index.Text(row, "address"); });
  };
  EXPECT_EQ(index.Text(rowOf("a/dot"), "outline"), "") << "a clear picture keeps its box";

  const auto& disc = rowOf("a/disc");
  const auto page = Engine::Bitmap::Load(_folder / "built/atlases" / (index.Text(disc, "page") + ".page"));
  struct Case {
    std::string Address;
    size_t LeastCorners, MostCorners;
    float MostShare;
  };
  for (const auto& [address, leastCorners, mostCorners, mostShare] :
       {Case{"a/disc", 8, 8, 0.7f}, Case{"a/bar", 3, 8, 0.35f}, Case{"a/wedge", 3, 4, 0.45f},
        Case{"a/haze", 3, 8, 0.45f}}) {
    SCOPED_TRACE(address);
    const auto& row = rowOf(address);
    const auto words = Engine::SplitWords(index.Text(row, "outline"));
    std::vector<Vec2> corners;
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
      corners.emplace_back(std::stof(words[i]), std::stof(words[i + 1]));
    }
    ASSERT_GE(corners.size(), leastCorners);
    ASSERT_LE(corners.size(), mostCorners);
    // Convex and in either turning, so a point is inside when it is on the same side of every edge.
    const auto side = [&](size_t edge, Vec2 point) {
      const Vec2 from = corners[edge], along = corners[(edge + 1) % corners.size()] - from;
      return along.x * (point.y - from.y) - along.y * (point.x - from.x);
    };
    const float turning = side(0, corners[2]);
    float doubled = 0;
    for (size_t edge = 0; edge < corners.size(); ++edge) {
      ASSERT_GT(side(edge, corners[(edge + 2) % corners.size()]) * turning, 0) << "convex at corner " << edge;
      ASSERT_TRUE(corners[edge].x >= 0 && corners[edge].y >= 0 && corners[edge].x <= 64 && corners[edge].y <= 64);
      doubled += corners[edge].x * corners[(edge + 1) % corners.size()].y -
                 corners[edge].y * corners[(edge + 1) % corners.size()].x;
    }
    EXPECT_LT(std::abs(doubled) / 2, mostShare * 64 * 64);
    const int left = static_cast<int>(index.Number(row, "x")), top = static_cast<int>(index.Number(row, "y"));
    // Texels fainter than this are not ink.
    constexpr uint8_t InkAlpha = 4;
    int faintOutside = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (const uint8_t alpha = page.At(left + x, top + y).A; alpha < InkAlpha) {
          const Vec2 centre(x + 0.5f, y + 0.5f);
          faintOutside +=
              alpha > 0 && std::ranges::any_of(std::views::iota(size_t{0}, corners.size()),
                                               [&](size_t edge) { return side(edge, centre) * turning < 0; });
          continue;
        }
        // The square of two by two pixels on the page's even grid that holds the ink, one texel of the half-size page,
        // and a pixel around it that the filter reaches, less what the index rounds off.
        constexpr float Clear = 0.9f;
        const Vec2 from(x - (left + x) % 2 - Clear, y - (top + y) % 2 - Clear), to = from + Vec2(2 + 2 * Clear);
        for (size_t edge = 0; edge < corners.size(); ++edge) {
          for (const Vec2 near : {from, Vec2(to.x, from.y), Vec2(from.x, to.y), to}) {
            const Vec2 clamped = glm::clamp(near, Vec2(0), Vec2(64));
            ASSERT_GE(side(edge, clamped) * turning, -1e-3f) << "ink near " << x << ", " << y << " is cut off";
          }
        }
      }
    }
    if (address == "a/haze") EXPECT_GT(faintOutside, 64 * 64 / 2) << "the haze is left out";
  }

  // What a sample inside its core filters of the disc is opaque, and the core holds most of it.
  EXPECT_EQ(index.Text(rowOf("a/dot"), "core"), "");
  const int left = static_cast<int>(index.Number(disc, "x")), top = static_cast<int>(index.Number(disc, "y"));
  const auto coreWords = Engine::SplitWords(index.Text(disc, "core"));
  std::vector<Vec2> core;
  for (size_t i = 0; i + 1 < coreWords.size(); i += 2) {
    core.emplace_back(std::stof(coreWords[i]), std::stof(coreWords[i + 1]));
  }
  ASSERT_GE(core.size(), 3);
  float doubled = 0;
  for (size_t i = 0; i < core.size(); ++i) {
    const Vec2 a = core[i], b = core[(i + 1) % core.size()];
    doubled += a.x * b.y - a.y * b.x;
  }
  EXPECT_GT(std::abs(doubled) / 2, 1000) << "of some 1800 pixels of ink";
  const auto isInCore = [&](Vec2 point) {
    bool hasLeft = false, hasRight = false;
    for (size_t i = 0; i < core.size(); ++i) {
      const Vec2 a = core[i], b = core[(i + 1) % core.size()];
      const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
      hasLeft |= side > 0, hasRight |= side < 0;
    }
    return !(hasLeft && hasRight);
  };
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (page.At(left + x, top + y).A == 255) continue;
      // What the filter reaches of the square of two by two pixels on the page's even grid that holds the pixel.
      const Vec2 from(x - (left + x) % 2 - 0.9f, y - (top + y) % 2 - 0.9f), to = from + Vec2(3.8f);
      for (const Vec2 near : {from, Vec2(to.x, from.y), Vec2(from.x, to.y), to, Vec2(x + 0.5f, y + 0.5f)}) {
        ASSERT_FALSE(isInCore(near)) << "a sample in the core reaches " << x << ", " << y;
      }
    }
  }
}

TEST_F(ProgramsTest, PackNamesTheFileAndLineOfAFault) {
  WriteContent();
  const std::array<std::string, 3> cases[] = {
      {"art/a/bad.svg", "<svg>\n<g></svg>", ":2: "},
      {"art/a/bad.svg", "\n<svg width='4' height='4' data-pivot='1'/>", ":2: data-pivot needs 2 numbers"},
      {"art/a/glyphs.csv", "name,emoji,size\nx,Q,32\n", ":2: the colour font has no glyph"},
      {"art/a/aliases.csv", "name,source\nx,a/dot\ny,a/none\n", ":3: there is no picture a/none"},
      {"art/page_lives.csv", "atlas,unseen_seconds\na,1\nnone,1\n", ":3: there is no atlas none"},
      {"strings/t/a.csv", "key,en\nk,One\nk,Two\n", ":3: the key \"k\" is already"},
      {"strings/t/a.csv", "key,en\nk,One, two\n", ":2: 3 fields"},
      {"sound/a.sox", "synth 1 nonsense; touch made", ":1: sox failed"}};
  for (const auto& [file, text, message] : cases) {
    Write("content/" + file, text);
    EXPECT_EQ(Pack(), 1);
    EXPECT_THAT(_output, HasSubstr(file + message));
    fs::remove(_folder / "content" / file);
  }
}

// A new language is added to every table of texts in one go, with each table that lacks it named in the same run.
TEST_F(ProgramsTest, PackNamesEveryTableThatLacksALanguageAtOnce) {
  WriteContent();
  Write("content/languages.csv", "code,name\nen,English (en)\nfr,French (fr)\n");
  Write("content/strings/t/a.csv", "key,en,fr\nk,One,Un\n");
  Write("content/strings/u/b.csv", "key,en\nk,Two\n");
  Write("content/strings/v/c.csv", "key,en\nk,Three\n");
  EXPECT_EQ(Pack(), 1);
  EXPECT_THAT(_output, HasSubstr("strings/u/b.csv:1: no column \"fr\""));
  EXPECT_THAT(_output, HasSubstr("strings/v/c.csv:1: no column \"fr\""));
  EXPECT_THAT(_output, testing::Not(HasSubstr("strings/t/a.csv")));
}

constexpr std::string_view Stage = R"(<templates><template address="stage"><Node>
  <RigRenderer skin="1" clip="walk"/>
  <Canvas order="30000" layer="UI">
    <Button name="under" size="200"/>
    <Button name="over" size="300"><Label text="Hello 島 เกาะ" outline="3"/></Button>
  </Canvas></Node></template></templates>)";

TEST_F(ProgramsTest, TheSameSeedAndScriptGiveTheSamePictures) {
  Write("stage.xml", Stage);
  Write("play.scn", "templates stage.xml\nadd stage\nshot early\ntap text Hello\nwait 0.3s\nshot late\n");
  ASSERT_EQ(Shell("hearth-scenario play.scn --shots a && hearth-scenario play.scn --shots b"), 0) << _output;
  EXPECT_TRUE(ReadFile(_folder / "a/late.png") == ReadFile(_folder / "b/late.png"));
  EXPECT_FALSE(ReadFile(_folder / "a/late.png") == ReadFile(_folder / "a/early.png"));
}

TEST_F(ProgramsTest, AScenarioFailsAtTheLineThatDoesNotHold) {
  Write("stage.xml", Stage);
  Write("play.scn", "templates stage.xml\nadd stage  # a comment\ntap under\n");
  EXPECT_EQ(Shell("hearth-scenario play.scn"), 1);
  EXPECT_THAT(_output, HasSubstr("play.scn:3: tap under\n  \"under\" is covered by stage/over"));
  EXPECT_TRUE(fs::exists(_folder / "shots/failure.png"));
  EXPECT_THAT(ReadFile(_folder / "shots/failure.txt"), HasSubstr("\"Hello 島 เกาะ\""));

  Write("lines", "jump\nwait 2\nexpect text \"open\nback twice\nuntil node none within 1s\nexpect not node none\n");
  EXPECT_EQ(Shell("hearth-scenario - <lines"), 1);
  EXPECT_EQ(_output,
            "failed: unknown command \"jump\"\n"
            "failed: \"2\" is not a duration such as 2.5s or 3h\n"
            "failed: unclosed quote\n"
            "failed: unexpected \"twice\"\n"
            "failed: after 1 s, \"none\" is not shown\n"
            "ok\n");
}

TEST_F(ProgramsTest, TheGameSaysWhenThereIsNoDisplayAndNothingElse) {
  EXPECT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 60 hearth-journal "
                  "--data-dir data"),
            1);
  EXPECT_EQ(_output, "hearth-journal: There is no display to open a window on\n");
}

// As a desktop program does: --help and --version on standard output with 0, and a usage error named after the
// program, with where to read more, and 2.
TEST_F(ProgramsTest, EachProgramTellsItsUsageErrorsAndEndsWithTwo) {
  for (const char* program : {"hearth-journal", "hearth-scenario"}) {
    EXPECT_EQ(Shell(fmt::format("{} --version 2>/dev/null", program)), 0) << program;
    EXPECT_THAT(_output, testing::MatchesRegex("Hearth Journal [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  }
  for (const char* program : {"hearth-journal", "hearth-scenario", "hearth-admin"}) {
    EXPECT_EQ(Shell(fmt::format("{} --help 2>/dev/null", program)), 0) << program;
    EXPECT_THAT(_output, testing::ContainsRegex("--data-dir DIR +[A-Z]")) << program;
  }
  struct Case {
    std::string Program, Arguments, Told;
  };
  const Case cases[] = {
      {"hearth-journal", "--size 720x1280", "--size: 720x1280 is smaller than the least window, 1024x576"},
      {"hearth-journal", "--size 1024x575", "--size: 1024x575 is smaller than the least window, 1024x576"},
      {"hearth-journal", "--size 1024x1800", "--size: 1024x1800 is taller than the tallest window, 4:3 (1024x768)"},
      {"hearth-journal", "--size 1280", "--size: expected WxH"},
      {"hearth-journal", "--size 9000x720", "--size: expected WxH, each at most 8192"},
      {"hearth-journal", "--data-dir", "--data-dir: 1 required DIR missing"},
      {"hearth-journal", "--data-dri data", "not expected: data --data-dri"},
      {"hearth-journal", "data", "not expected: data"},
      {"hearth-scenario", "", "script is required"},
      {"hearth-scenario", "play.scn --seed one", "Could not convert: --seed = one"},
      {"hearth-pack", "content", "Exactly 1 option from [--output,--sheet,--island,--icons] is required"},
      {"hearth-pack", "none --output built", "source: Directory does not exist: none"},
      {"hearth-admin", "", "A subcommand is required"},
      {"hearth-admin", "show", "collection is required"},
  };
  for (const auto& [program, arguments, told] : cases) {
    SCOPED_TRACE(program + " " + arguments);
    fs::create_directories(_folder / "content");
    EXPECT_EQ(Shell(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} {} 2>&1 >/dev/null", program, arguments)), 2);
    EXPECT_THAT(_output, testing::StartsWith(program + ": "));
    EXPECT_THAT(_output, HasSubstr(told));
    EXPECT_THAT(_output, testing::EndsWith(fmt::format("\nTry '{} --help' for more information.\n", program)));
  }
  Shell("env -u DISPLAY -u WAYLAND_DISPLAY hearth-journal --size 1024x576 --data-dir data");
  EXPECT_THAT(_output, HasSubstr("no display")) << "the least window itself is allowed";
}

// Installed as the README says, into ~/.local, the game keeps its content apart from the player's data folder, which it
// finds by itself. The home folder's name holds a percent sign, which the desktop entry must not take for a field code.
TEST_F(ProgramsTest, AnInstallIntoAFreshPrefixStartsFromItsDesktopEntryAndQuietly) {
  const fs::path home = _folder / "home%u", prefix = home / ".local";
  ASSERT_EQ(Shell(fmt::format("cmake --install '{}' --prefix '{}'", HEARTH_BUILD_DIR, prefix.string())), 0) << _output;
  for (const char* file : {"share/games/hearth-journal/fonts.csv", "share/icons/hicolor/48x48/apps/hearth-journal.png",
                           "share/icons/hicolor/scalable/apps/hearth-journal.svg"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  const std::string program = (prefix / "bin/hearth-journal").string();
  EXPECT_THAT(ReadFile(prefix / "share/applications/hearth-journal.desktop"),
              HasSubstr(fmt::format("\nExec=\"{}\"\n", std::regex_replace(program, std::regex("%"), "%%"))));
  EXPECT_EQ(Shell(fmt::format("desktop-file-validate '{}/share/applications/hearth-journal.desktop'", prefix.string())),
            0);
  EXPECT_EQ(_output, "") << "the desktop entry is valid";
  // A launcher reads a doubled percent sign as one. The sound library complains of a machine without sound, where
  // there is none, unless the game quietens it.
  Write("start.sh", R"sh(
    eval "set -- $(sed -n 's/^Exec=//p' "$1/share/applications/hearth-journal.desktop" | sed 's/%%/%/g')"
    data=$HOME/.local/share/hearth-journal
    (cd / && exec env -u SDL_AUDIODRIVER -u XDG_DATA_HOME "$@") &
    for try in $(seq 240); do grep -sq 'Finish Loading' "$data/game.log" && break; sleep 0.5; done
    # The icon that the window gives the desktop: its size, then its pixels, each alpha in the highest byte.
    xprop -id "$(xdotool search --name 'Hearth Journal' | head -1)" -f _NET_WM_ICON 32c _NET_WM_ICON | tr ',' '\n' |
      awk 'NR == 1 { sub(/.*= */, ""); wide = $1 } NR == 2 { high = $1 } NR > 2 && $1 >= 4278190080 { ++opaque }
           END { printf "%d %d %d\n", wide, high, opaque }' >icon.txt
    kill -TERM $! && wait $! && [ $try -lt 240 ])sh");
  ASSERT_EQ(Shell(fmt::format("HOME='{}' xvfb-run -a sh start.sh '{}'", home.string(), prefix.string())), 0) << _output;
  EXPECT_EQ(_output, "");
  // Where the desktop does not know the window for the installed entry, it shows the game's icon, read from the
  // content: a square picture that is for the most part opaque.
  int wide = 0, high = 0, opaque = 0;
  std::istringstream(ReadFile(_folder / "icon.txt")) >> wide >> high >> opaque;
  EXPECT_GE(wide, 32) << ReadFile(_folder / "icon.txt");
  EXPECT_EQ(wide, high);
  EXPECT_GT(opaque, wide * high / 4);
  const fs::path data = prefix / "share/hearth-journal";
  EXPECT_TRUE(fs::exists(data / "online.db"));
  EXPECT_FALSE(fs::exists(data / "fonts.csv")) << "the content lies apart from the saves";
  EXPECT_FALSE(fs::exists(data / "atlases"));

  // Without its content the installed game tells the player what to do, in a message box where there is a display,
  // which waits to be closed, and on the terminal. The box has no class for xdotool to find it by.
  fs::rename(prefix / "share/games/hearth-journal", _folder / "moved");
  const std::string told = fmt::format(
      "hearth-journal: The game's pictures, sounds and texts are missing from {}/share/games/hearth-journal. Install "
      "the game again to put them back: your saves are kept apart from them and stay as they are.\n",
      prefix.string());
  EXPECT_EQ(Shell(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{}'", program)), 1);
  EXPECT_EQ(_output, told);
  Write("box.sh", R"sh(
    "$1" 2>told & game=$!
    for try in $(seq 60); do
      box=$(xwininfo -root -tree | awk '/"Hearth Journal"/ { print $1; exit }')
      [ -n "$box" ] && break
      sleep 0.5
    done
    [ -n "$box" ] || exit 3
    kill -0 $game || exit 4
    xdotool key --window $box Return 2>/dev/null
    wait $game; echo "exit $?"; cat told)sh");
  ASSERT_EQ(Shell(fmt::format("xvfb-run -a sh box.sh '{}'", program)), 0) << _output;
  EXPECT_EQ(_output, "exit 1\n" + told);
}

// A quit saves, and the pass leaves a backup; an emptied save is refused in the window, which offers that backup.
TEST_F(ProgramsTest, ADamagedSaveIsToldInTheWindowAndItsBackupPutBack) {
  Write("play.scn",
        "set tutorial done\nuntil ready\nset money 2 777\nrestart\nuntil ready\n"
        "allow-error \"the file is empty\"\nreopen online.db 0\n"
        "until text \"The save is damaged, so the game left it as it is.\"\n"
        "expect text \"Open the copy from 2026-03-02 09:00 UTC\"\ntap button_backup\nuntil ready\n"
        "expect money 2 == 777\n");
  ASSERT_EQ(Shell("hearth-scenario play.scn --data-dir data"), 0) << _output;
  EXPECT_EQ(fs::file_size(_folder / "data/online.db.replaced-1"), 0);

  // The next start of the program is refused, in the player's language and on the terminal too.
  fs::resize_file(_folder / "data/online.db", 0);
  const std::string path = (_folder / "data/online.db").string();
  Write("again.scn", fmt::format("expect text ゲームを始められません\nexpect text \"{}: the file is empty\"\n", path));
  ASSERT_EQ(Shell("hearth-scenario again.scn --data-dir data --language ja"), 0) << _output;
  EXPECT_THAT(_output, HasSubstr(path + ": the file is empty"));
}

// A save whose documents the load refuses once the game runs is told on the terminal as one refused at the start is,
// with the file where it is, and the window shows the same.
TEST_F(ProgramsTest, ASaveRefusedOnceTheGameRunsIsToldOnTheTerminalToo) {
  Write("first.scn", "set tutorial done\nuntil ready\nset money 2 777\nrestart\nuntil ready\n");
  ASSERT_EQ(Shell("hearth-scenario first.scn --data-dir data"), 0) << _output;
  ASSERT_EQ(Shell("sqlite3 data/online.db \"UPDATE documents SET body = json_set(body, '$.level', 'broken') "
                  "WHERE collection = 'player_money'\""),
            0)
      << _output;
  Write("play.sh", R"sh(
    SDL_AUDIODRIVER=none hearth-journal --data-dir data --size 1024x576 & game=$!
    for try in $(seq 240); do grep -sq 'The game cannot go on' data/game.log && break; sleep 0.5; done
    sleep 1
    kill -TERM $game; wait $game; echo "game: $?")sh");
  ASSERT_EQ(Shell("xvfb-run -a sh play.sh"), 0) << _output;
  EXPECT_THAT(_output,
              HasSubstr(fmt::format("hearth-journal: {}: player_money: ", (_folder / "data/online.db").string())));
  EXPECT_THAT(_output, HasSubstr("game: 1"));
}

// The monkey watches every request that the game's code makes or answers: those of features still locked, as the
// mini-games and the album are for a new player, are told as never reached rather than left out.
TEST_F(ProgramsTest, TheMonkeyTellsTheRequestsOfLockedFeaturesAsNeverReached) {
  Write("lines", "set tutorial done\nuntil ready\nmonkey 30 1\n");
  ASSERT_EQ(Shell("hearth-scenario - <lines"), 0) << _output;
  std::smatch found;
  ASSERT_TRUE(std::regex_search(_output, found, std::regex("requests never reached:(.*)"))) << _output;
  const auto unreached = Engine::SplitWords(found[1].str(), " ");
  for (const char* request :
       {"MiniGamePlayInbound", "MiniGameAdsTicketInbound", "MiniGameAdsBonusInbound", "MiniGameCompleteInbound",
        "PuzzleDisplayInbound", "PuzzleMilestoneClaimInbound", "PuzzleCompleteInbound", "LoginInbound"}) {
    EXPECT_THAT(unreached, testing::Contains(request));
  }
  EXPECT_THAT(unreached, testing::Not(testing::Contains(testing::StartsWith("Cheat"))));
}

// A script may name items, buildings, obstacles and quests as the content does, and still write ids; a requirement
// of `find` may be any of them.
TEST_F(ProgramsTest, AScenarioNamesThingsAsTheContentDoes) {
  Write("lines",
        "set tutorial done\nuntil ready\n"
        "set item log 3\nexpect item 31001003 == 3\nexpect item \"Berry compote\" == 0\n"
        "expect quest a-place-to-stand done\n"
        "set building -3 19 sawmill-site\nexpect building -3 19 21202001\n"
        "set upgraded -3 19 weavers-hut-2\nexpect building -3 19 21204020\n"
        "set obstacle 4 22 rock\nlook 4 22\ntap cell 4 22\nuntil selected type 30005002\n"
        "expect item lgo == 0\nexpect item dynamite-bundle == 0\nexpect item sawmill == 0\n"
        "expect building -3 19 sawmill-9\nfind 5 bamboo\n");
  EXPECT_EQ(Shell("hearth-scenario - <lines"), 1);
  const auto lines = Engine::SplitWords(_output, "\n");
  ASSERT_EQ(lines.size(), 19) << _output;
  EXPECT_TRUE(std::all_of(lines.begin(), lines.begin() + 14, [](const auto& line) { return line == "ok"; })) << _output;
  EXPECT_EQ(lines[14], "failed: no item is named \"lgo\"; perhaps egg, log");
  EXPECT_EQ(lines[15], "failed: \"dynamite-bundle\" names 2 items: 34001002, 34001004; write the id");
  EXPECT_EQ(lines[16], "failed: no item is named \"sawmill\"; \"sawmill\" is a building");
  EXPECT_EQ(lines[17], "failed: no building is named \"sawmill-9\"; perhaps sawmill, sawmill-2, sawmill-3");
  EXPECT_EQ(lines[18], "failed: \"bamboo\" names item 31001013, obstacle 30002004; write the id");
}

// The folder is taken before any window opens, so a second game opens one window only, to say so, and keeps it open.
TEST_F(ProgramsTest, ASecondGameOnTheFolderSaysSoInItsOneWindowUntilClosed) {
  Write("play.sh", R"sh(
    export SDL_AUDIODRIVER=none
    hearth-journal --data-dir data --size 1024x576 & first=$!
    for try in $(seq 120); do [ -s data/game.log ] && break; sleep 0.5; done
    hearth-journal --data-dir data --size 1024x576 & second=$!
    for try in $(seq 120); do [ "$(xdotool search --name 'Hearth Journal' | wc -l)" = 2 ] && break; sleep 0.5; done
    sleep 2
    kill -0 $second || exit 3
    [ "$(xdotool search --name 'Hearth Journal' | wc -l)" = 2 ] || exit 4
    kill -TERM $second; wait $second; echo "second: $?"
    kill -TERM $first; wait $first; echo "first: $?")sh");
  ASSERT_EQ(Shell("xvfb-run -a sh play.sh"), 0) << _output;
  EXPECT_THAT(_output, HasSubstr("another game is already running on this data folder"));
  EXPECT_THAT(_output, HasSubstr("second: 1"));
  EXPECT_THAT(_output, HasSubstr("first: 0"));
}

// Xvfb runs no window manager, which leaves the window as it is when it goes fullscreen and when it comes back, unless
// the game itself lays it out.
TEST_F(ProgramsTest, F11AndAltEnterToggleFullscreenAndTheWindowOpensWhereItWas) {
  Write("play.sh", R"sh(
    start() {
      SDL_AUDIODRIVER=none hearth-journal --data-dir data &
      for try in $(seq 240); do [ "$(grep -sc 'Finish Loading' data/game.log)" = $1 ] && break; sleep 0.5; done
      window=$(xdotool search --name 'Hearth Journal' | head -1)
    }
    # The game lays the window out as its next frame runs, which on a busy machine can take seconds.
    await() {
      for try in $(seq 120); do
        xdotool getwindowgeometry $window | grep -q "Geometry: $1" && sleep 0.5 && return
        sleep 0.5
      done
    }
    stop() { kill -TERM $! && wait $! && echo "saved $1" && cat data/window.txt; }
    start 1
    xdotool windowmove $window 100 50 windowsize $window 1100 620
    await 1100x620
    xdotool key --window $window F11
    await 1920x1080
    stop fullscreen || exit
    start 2
    xdotool key --window $window alt+Return
    await 1100x620
    stop "started fullscreen and left it" || exit
    start 3
    xdotool key --window $window F11
    await 1920x1080
    echo fullscreen; xdotool getwindowgeometry $window
    xdotool key --window $window F11
    await 1100x620
    stop "after going fullscreen and back" || exit
    start 4
    xdotool getwindowgeometry $window
    stop again)sh");
  ASSERT_EQ(Shell("xvfb-run -a -s '-screen 0 1920x1080x24' sh play.sh"), 0) << _output;
  const std::string windowed = "position 100 50\nsize 1100 620\nfullscreen no\n";
  EXPECT_THAT(_output, HasSubstr("saved fullscreen\nposition 100 50\nsize 1100 620\nfullscreen yes\n"));
  EXPECT_THAT(_output, HasSubstr("saved started fullscreen and left it\n" + windowed));
  EXPECT_THAT(_output, testing::ContainsRegex("fullscreen\nWindow [0-9]+\n  Position: 0,0 \\(screen: 0\\)\n"
                                              "  Geometry: 1920x1080\n"))
      << "the window covers the screen";
  EXPECT_THAT(_output, HasSubstr("saved after going fullscreen and back\n" + windowed));
  EXPECT_THAT(_output,
              testing::EndsWith("Position: 100,50 (screen: 0)\n  Geometry: 1100x620\nsaved again\n" + windowed));
}

// A window.txt that asks for more than the screen holds opens the window on the screen and at most its size, and the
// place kept for the next start is the one that it opened at: the display server would refuse a size beyond its
// largest, and the largest number would overflow.
TEST_F(ProgramsTest, AWindowTooLargeForTheScreenOpensFittedToIt) {
  Write("play.sh", R"sh(
    for asked in "size 100000 100000" "size 2147483647 2147483647" "size 20000 20000" \
                 "position 0 -500\nsize 3000 2000" "position 300 200\nsize 1040 640"; do
      printf "$asked\nfullscreen no\n" >data/window.txt
      SDL_AUDIODRIVER=none hearth-journal --data-dir data &
      for try in $(seq 240); do
        window=$(xdotool search --name 'Hearth Journal' | head -1)
        [ -n "$window" ] && break
        kill -0 $! 2>/dev/null || break
        sleep 0.5
      done
      sleep 1
      echo "asked $asked"
      xdotool getwindowgeometry $window | tail -2
      kill -TERM $! && wait $! || exit
      cat data/window.txt
    done)sh");
  fs::create_directories(_folder / "data");
  ASSERT_EQ(Shell("xvfb-run -a -s '-screen 0 1920x1080x24' sh play.sh"), 0) << _output;
  const std::string whole = "  Position: 0,0 (screen: 0)\n  Geometry: 1920x1080\nposition 0 0\nsize 1920 1080\n";
  for (const char* asked :
       {"size 100000 100000", "size 2147483647 2147483647", "size 20000 20000", "position 0 -500\nsize 3000 2000"}) {
    EXPECT_THAT(_output, HasSubstr(fmt::format("asked {}\n{}", asked, whole))) << asked;
  }
  EXPECT_THAT(_output, HasSubstr("asked position 300 200\nsize 1040 640\n  Position: 300,200 (screen: 0)\n"
                                 "  Geometry: 1040x640\nposition 300 200\nsize 1040 640\n"));
}

// The layout serves no shape taller than 4:3, so a window made taller, or narrower under its height, is made lower, as
// one asked for by window.txt opens; Xvfb runs no window manager to hold it to that, so the game does.
TEST_F(ProgramsTest, AWindowIsNeverTallerThanFourByThree) {
  Write("play.sh", R"sh(
    printf "position 100 50\nsize 1100 1000\nfullscreen no\n" >data/window.txt
    SDL_AUDIODRIVER=none hearth-journal --data-dir data &
    for try in $(seq 240); do [ -s data/game.log ] && window=$(xdotool search --name 'Hearth Journal' | head -1); \
      [ -n "$window" ] && break; sleep 0.5; done
    await() {
      for try in $(seq 120); do
        xdotool getwindowgeometry $window | grep -q "Geometry: $1" && sleep 0.5 && break
        sleep 0.5
      done
      xdotool getwindowgeometry $window | tail -1
    }
    await 1100x825
    xdotool windowsize $window 1024 1800
    await 1024x768
    xdotool windowsize $window 1600 900
    await 1600x900
    xdotool windowsize $window 1200 900
    await 1200x900
    kill -TERM $! && wait $! || exit
    cat data/window.txt)sh");
  fs::create_directories(_folder / "data");
  ASSERT_EQ(Shell("xvfb-run -a -s '-screen 0 1920x2000x24' sh play.sh"), 0) << _output;
  EXPECT_THAT(_output, testing::EndsWith("  Geometry: 1100x825\n  Geometry: 1024x768\n  Geometry: 1600x900\n"
                                         "  Geometry: 1200x900\nposition 100 50\nsize 1200 900\nfullscreen no\n"));
}

// The second run is offered an update, so it reaches the island only if the clicks on "Later" arrive.
TEST_F(ProgramsTest, TheRealGameTakesClicksQuitsOnASignalAndFindsItsPlayerAgain) {
  Write("play.sh", R"sh(
    play() {
      SDL_AUDIODRIVER=none hearth-journal --data-dir data --size 1024x576 &
      for try in $(seq 240); do
        [ "$(grep -sc 'Finish Loading' data/game.log)" = $1 ] && break
        xdotool search --name 'Hearth Journal' mousemove --window %1 416 477 click 1
        sleep 0.5
      done
      kill -TERM $! && wait $! && [ $try -lt 240 ]
    }
    play 1 || exit
    sed -i 's/"remote_config": {}/"remote_config": {"game_newest_version": "99.0.0"}/' data/settings.json
    grep -q 99.0.0 data/settings.json && play 2 || exit
    for player in $(hearth-admin show player_authentication --data-dir data); do
      hearth-admin show player_authentication $player --data-dir data
    done)sh");
  ASSERT_EQ(Shell("xvfb-run -a sh play.sh"), 0) << _output;
  EXPECT_THAT(_output, HasSubstr("\"session_count\": 2"));
}

}  // namespace
}  // namespace Hearth
