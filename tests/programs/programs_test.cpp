// The built programs, run as a person runs them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <map>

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

TEST_F(ProgramsTest, PackOutlinesARoundPictureWithAllOfItsInkInside) {
  WriteContent();
  Write("content/art/a/disc.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='24'/></svg>");
  ASSERT_EQ(Pack(), 0) << _output;
  const Engine::CsvFile index(_folder / "built/atlases/a.csv");
  std::map<std::string, std::string> outlines;
  for (const auto& row : index.Rows()) outlines[index.Text(row, "address")] = index.Text(row, "outline");
  EXPECT_EQ(outlines.at("a/dot"), "") << "a clear picture keeps its box";

  const auto& disc = *std::ranges::find(index.Rows(), std::string("a/disc"),
                                        [&](const auto& row) { return index.Text(row, "address"); });
  const auto page = Engine::Bitmap::Load(_folder / "built/atlases" / (index.Text(disc, "page") + ".page"));
  const auto words = Engine::SplitWords(index.Text(disc, "outline"));
  std::vector<Vec2> corners;
  for (size_t i = 0; i + 1 < words.size(); i += 2) corners.emplace_back(std::stof(words[i]), std::stof(words[i + 1]));
  ASSERT_GE(corners.size(), 8);
  // Convex and in either turning, so a point is inside when it is on the same side of every edge.
  const auto side = [&](size_t edge, Vec2 point) {
    const Vec2 from = corners[edge], along = corners[(edge + 1) % corners.size()] - from;
    return along.x * (point.y - from.y) - along.y * (point.x - from.x);
  };
  const float turning = side(0, corners[2]);
  const int left = static_cast<int>(index.Number(disc, "x")), top = static_cast<int>(index.Number(disc, "y"));
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (page.At(left + x, top + y).A == 0) continue;
      for (size_t edge = 0; edge < corners.size(); ++edge) {
        // Three pixels clear of the ink along each axis, less what the index rounds off.
        constexpr float Clear = 2.9f;
        for (const Vec2 near : {Vec2(x - Clear, y - Clear), Vec2(x + 1 + Clear, y - Clear),
                                Vec2(x - Clear, y + 1 + Clear), Vec2(x + 1 + Clear, y + 1 + Clear)}) {
          const Vec2 clamped = glm::clamp(near, Vec2(0), Vec2(64));
          ASSERT_GE(side(edge, clamped) * turning, -1e-3f) << "ink near " << x << ", " << y << " is cut off";
        }
      }
    }
  }

  // Inside its core the disc is opaque three pixels all round, and the core holds most of it.
  EXPECT_EQ(index.Text(*std::ranges::find(index.Rows(), std::string("a/dot"),
                                          [&](const auto& row) { return index.Text(row, "address"); }),
                       "core"),
            "");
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
      for (const Vec2 near : {Vec2(x - 2.9f, y - 2.9f), Vec2(x + 3.9f, y - 2.9f), Vec2(x - 2.9f, y + 3.9f),
                              Vec2(x + 3.9f, y + 3.9f), Vec2(x + 0.5f, y + 0.5f)}) {
        ASSERT_FALSE(isInCore(near)) << "the core comes within three pixels of " << x << ", " << y;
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

TEST_F(ProgramsTest, TheGameSaysWhenThereIsNoDisplay) {
  EXPECT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 hearth-journal --data-dir data"), 1);
  EXPECT_THAT(_output, HasSubstr("no display"));
}

// The second run is offered an update, so it reaches the island only if the clicks on "Later" arrive.
TEST_F(ProgramsTest, TheRealGameTakesClicksQuitsOnASignalAndFindsItsPlayerAgain) {
  Write("play.sh", R"sh(
    play() {
      SDL_AUDIODRIVER=none hearth-journal --data-dir data --size 640x360 &
      for try in $(seq 240); do
        [ "$(grep -sc 'Finish Loading' data/game.log)" = $1 ] && break
        xdotool search --name 'Hearth Journal' mousemove --window %1 265 212 click 1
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
