// `measure WHAT` prints figures as "name value". scripts/bench sets them beside their limits.
#include <thread>

#include "../commands.h"
#include "bare_loop.h"
#include "buildings/view/buildings_in_map.h"
#include "engine/camera/touch_camera.h"
#include "engine/host/frame_loop.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "engine/time/clocks.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "meters.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "platform/local/storage/backups.h"
#include "startup/view/game_manager.h"
#include "ui/ui_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/messages.h"
#include "world/view/map_environment.h"
#include "world/view/map_generator.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;

// One round of the camera's pan, and how far it reaches in world units.
constexpr int PanFrames = 600;
constexpr Vec2 PanReach{14, 7};
// Rasterising and counting pixels are slow, so they look at one frame in so many.
constexpr int SampleEvery = 10;

void PanTo(int frame) {
  const float angle = 2 * std::numbers::pi_v<float> * frame / PanFrames;
  TouchCamera& camera = *MapManager::Instance()->touchCamera;
  camera.SetCamZoom(camera.CamZoomMax);
  camera.SetPosition(PanReach * Vec2(std::sin(angle), std::sin(2 * angle)));
}

double PanFrameMs(Runner& runner, int frame, DrawList& list) {
  PanTo(frame);
  return CpuMsOf([&] {
    runner.Step();
    DrawScene(list);
  });
}

void RunUntilIslandOpens(Runner& runner) {
  bool isOpen = false;
  SubscriptionBag subscriptions;
  subscriptions.On<Map::MapOpenOutbound>([&] { isOpen = true; });
  runner.Until([&] { return isOpen ? std::nullopt : std::optional<std::string>("no island has opened"); });
}

void MeasureStart(Runner& runner, Words&) {
  RunUntilIslandOpens(runner);
  PrintFigure("start_cpu_ms", CpuMs());
}

void MeasureFirstPicture(Runner& runner, Words&) {
  runner.Step();
  runner.GetWindow().Show();
  RunUntilIslandOpens(runner);
  runner.GetWindow().Show();
  FinishDrawing();
  PrintFigure("first_picture_ms", WallMs());
}

void MeasureVoyage(Runner& runner, Words& words) {
  const int island = words.Int();
  PrintFigure("island_switch_cpu_ms", CpuMsOf([&] {
                GameManager::Instance().LoadMap(island).Forget();
                RunUntilIslandOpens(runner);
              }));
}

// The weather is rolled when an island opens and changes by itself, and rain adds its drops and a shade of every
// vertex, so frames are measured in a weather that is kept, dry unless a measure says otherwise: otherwise a figure
// moves whenever anything before the pan draws one random number more. The weather is found once: a search of the
// island's whole tree before each frame pushed the frame's drawables out of the caches and made the frame a quarter to
// a half slower.
class KeptWeather {
 public:
  using Weather = Manager::MapEnvironment::Weather;

  explicit KeptWeather(Weather kept = Weather::Sunny)
      : _environment(MapManager::Instance()->GetNode().GetInChildren<Manager::MapEnvironment>()), _kept(kept) {}

  void Keep() {
    if (_environment && _environment->CurrentWeather() != _kept) _environment->ChangeWeather(_kept, 0);
  }

  // As a player's sunshine looks: the rain stops at once, but the drops already falling fly on, so a dry measure waits
  // until they have landed.
  void Begin(Runner& runner) {
    Keep();
    if (!_environment || _kept != Weather::Sunny) return;
    const auto drops = _environment->GetNode().GetAllInChildren<ParticleEmitter>();
    runner.Until([&] {
      const bool isFalling =
          std::ranges::any_of(drops, [](const ParticleEmitter* rain) { return rain->ParticleCount(); });
      return isFalling ? std::optional<std::string>("the rain's drops have not landed") : std::nullopt;
    });
  }

 private:
  Manager::MapEnvironment* _environment;
  Weather _kept;
};

void MeasureFrames(Runner& runner, Words&) {
  constexpr int Rounds = 3;
  DrawList list;
  std::vector<double> times, drawCalls, overdraws;
  KeptWeather dry;
  dry.Begin(runner);
  for (int frame = 0; frame < Rounds * PanFrames; ++frame) {
    dry.Keep();
    times.push_back(PanFrameMs(runner, frame, list));
    drawCalls.push_back(list.Batches().size());
    if (frame < PanFrames && frame % SampleEvery == 0) overdraws.push_back(Overdraw(list));
  }
  PrintFigure("frame_undrawn_cpu_ms_median", Median(times));
  PrintFigure("frame_undrawn_cpu_ms_p99", Percentile(times, 0.99));
  PrintFigure("draw_calls", std::ranges::max(drawCalls));
  PrintFigure("overdraw", std::ranges::max(overdraws));
}

// More obstacles, `copies` for each object of the island, under one node. They stand among the island's own, in the
// same cells, so that the pan sees as many more of them as there are copies.
Node& AddCrowd(int copies) {
  MapManager& map = *MapManager::Instance();
  const auto kinds = Map::CurrentIsland::State()->MapObjects.Values();
  const size_t objects = ObstaclesInMap::Of(map).GetAllObjects().size() +
                         BuildingsInMap::Of(map).GetAllObjects().size() + map.FogsOnTop.GetAllObjects().size() +
                         map.FogsInBetween.GetAllObjects().size();
  Node& crowd = map.GetNode().AddChild("crowd");
  for (int i = 0; i < static_cast<int>(copies * objects); ++i) {
    const auto& [type, place] = kinds.at(i % kinds.size());
    // The copy is the one that the list holds on that cell from now on.
    map.mapGenerator->GenObstacleInMap(type, place);
    ObstaclesInMap::Of(map).GetObject(place)->GetNode().SetParent(crowd);
  }
  return crowd;
}

// The median frames of the pan with a crowd and without it.
struct CrowdFrames {
  double Crowded, Plain;
};

// Rounds with and without the crowd take turns, so that a busy machine slows both alike. The first second, in which
// the weather's first drops fall or its last ones land, is not counted.
CrowdFrames PanByTurns(Runner& runner, Node& crowd, KeptWeather& weather) {
  constexpr int Rounds = 4;
  DrawList list;
  crowd.SetActive(false);
  for (int frame = 0; frame < FrameClock::StepsPerSecond; ++frame) {
    weather.Keep();
    PanFrameMs(runner, frame, list);
  }
  std::vector<double> plain, crowded;
  for (int frame = 0; frame < Rounds * PanFrames; ++frame) {
    weather.Keep();
    crowd.SetActive(frame / PanFrames % 2 == 1);
    (crowd.IsActive() ? crowded : plain).push_back(PanFrameMs(runner, frame, list));
  }
  return {Median(crowded), Median(plain)};
}

// Dry, as the frames are measured, so that the figure does not hang on the weather; beside it the same in the rain,
// whose shade is a pass over every vertex that the crowd adds and whose drops add to the plain frame.
void MeasureCrowd(Runner& runner, Words&) {
  for (const auto& [copies, name] : {std::pair{3, "frame_4x_objects_ratio"}, {15, "frame_16x_objects_ratio"}}) {
    Node& crowd = AddCrowd(copies);
    KeptWeather dry, rain(KeptWeather::Weather::Rain);
    const CrowdFrames inDry = PanByTurns(runner, crowd, dry), inRain = PanByTurns(runner, crowd, rain);
    fmt::print(
        "{} {:.4g} crowded_ms={:.3g},plain_ms={:.3g},rain_ratio={:.4g},rain_crowded_ms={:.3g},rain_plain_ms={:.3g}\n",
        name, inDry.Crowded / inDry.Plain, inDry.Crowded, inDry.Plain, inRain.Crowded / inRain.Plain, inRain.Crowded,
        inRain.Plain);
    crowd.Destroy();
  }
}

void MeasureWholeFrames(Runner& runner, Words&) {
  Window& window = runner.GetWindow();
  BareLoop bare;
  DrawList list;
  std::vector<double> wholes, ratios;
  for (int frame = 0; frame < PanFrames; frame += SampleEvery) {
    PanTo(frame);
    const double whole = CpuMsOf([&] {
      runner.Step();
      window.Show();
      FinishDrawing();
    });
    DrawScene(list);
    wholes.push_back(whole);
    ratios.push_back(whole / bare.FrameMs(list));
  }
  fmt::print("frame_vs_bare_sdl {:.4g} drawn_frame_ms={:.4g}\n", Median(ratios), Median(wholes));
}

// Drawn in the window on the display, rasterised, with the processor time of all threads. A bare window that shows one
// opaque picture takes turns with the game's, so that a busy machine slows both alike.
void MeasureWindowFrames(Runner& runner, Words&) {
  if (!runner.IsOnDisplay()) throw Failure("needs the window on the display that --window opens");
  OneScreen oneScreen;
  std::vector<double> frames, bare;
  for (int frame = 0; frame < PanFrames; ++frame) {
    PanTo(frame);
    frames.push_back(CpuMsOf([&] {
      runner.Step();
      FinishDrawing();
    }));
    if (frame % SampleEvery == 0) bare.push_back(oneScreen.FrameMs());
  }
  PrintFigure("window_frame_cpu_ms", Median(frames));
  PrintFigure("window_frame_vs_one_screen", Median(frames) / Median(bare));
}

// Processor cores that the game keeps busy over a spell on the wall, paced as the game's own loop.
void MeasureStill(Runner& runner, Words& words) {
  if (!runner.IsOnDisplay()) throw Failure("needs the window on the display that --window opens");
  using Clock = std::chrono::steady_clock;
  const auto spell = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(words.Seconds()));
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / FrameClock::StepsPerSecond;
  // With no weather, as the figure is defined: the drops already falling have landed before it begins.
  KeptWeather dry;
  dry.Keep();
  runner.Wait(3);
  const double cpuStart = CpuMs(), wallStart = WallMs();
  const int drawnBefore = runner.DrawnFrames;
  const double screensBefore = runner.DrawnScreens;
  int frames = 0;
  const auto end = Clock::now() + spell;
  for (auto due = Clock::now(); due < end; due += step, ++frames) {
    std::this_thread::sleep_until(due);
    dry.Keep();
    runner.Step();
  }
  const double wall = WallMs() - wallStart;
  fmt::print("window_still_cores {:.4g} drew_{}_of_{}_frames_{:.3g}_screens_a_frame_in_{:.3g}s\n",
             (CpuMs() - cpuStart) / wall, runner.DrawnFrames - drawnBefore, frames,
             (runner.DrawnScreens - screensBefore) / frames, wall / 1000);
}

// Processor cores that the game keeps busy over a spell on the wall, in its own loop: the loop's pacing, its pictures
// and its present, as a player's game runs them, in the weather named, or in the weather that the game rolls. The loop
// ends as the game's does, when it is asked to quit, so this comes last in a script.
void MeasureLoop(Runner& runner, Words& words) {
  if (!runner.IsOnDisplay()) throw Failure("needs the window on the display that --window opens");
  const std::string name = words.Next("a figure's name");
  const double seconds = words.Seconds();
  using Weather = KeptWeather::Weather;
  const std::optional<Weather> weather =
      words.OneOf<std::optional<Weather>>({{"rain", Weather::Rain}, {"dry", Weather::Sunny}, {"rolled", std::nullopt}});
  std::optional<KeptWeather> kept;
  if (weather) {
    kept.emplace(*weather);
    kept->Begin(runner);
    // Until the drops fill the screen, or the last of them have landed.
    runner.Wait(3);
  }
  Window& window = runner.GetWindow();
  const Window::Drawing before = window.Drawn();
  const double cpuStart = CpuMs(), wallStart = WallMs();
  RunFrameLoop(
      window, [](bool) {},
      [&] {
        runner.Game.AfterFrames();
        if (kept) kept->Keep();
        if (WallMs() - wallStart >= seconds * 1000) RequestQuit();
      });
  const double wall = WallMs() - wallStart;
  const Window::Drawing& after = window.Drawn();
  const int pictures = after.Pictures - before.Pictures;
  fmt::print("{} {:.4g} {}_pictures_{:.3g}_screens_and_{:.3g}_passes_a_picture_in_{:.3g}s\n", name,
             (CpuMs() - cpuStart) / wall, pictures, (after.Screens - before.Screens) / std::max(pictures, 1),
             static_cast<double>(after.Passes - before.Passes) / std::max(pictures, 1), wall / 1000);
}

// On the wall, since a pass waits for the disk. Each pass begins once the last one's checkpoint has ended, as the
// game's passes, seconds apart, do.
class PassTimer {
 public:
  explicit PassTimer(Runner& runner) : _runner(runner), _online(runner.Game.Services().Folder.Online) {}

  // A pass after a change, or the database would be spared its writes.
  double Pass(int pass, bool isBackupDue = false) {
    _runner.Execute(fmt::format("set money 2 {}", pass));
    _runner.Wait(1);
    Map::CurrentIsland::State()->UpdateCharacterPosition(1, {pass, 0});
    _online.WaitForCheckpoint();
    // A backup is due again once its interval has passed.
    if (isBackupDue) WallClock::Advance(std::chrono::duration_cast<TimeSpan>(Platform::Backups::Interval));
    const auto start = Clock::now();
    Singleton::Of<SnapshotService>().ForceSave().Forget();
    const double spent = MsSince(start);
    // The copy of a backup, if the pass made one, beside the frames.
    const auto copy = Clock::now();
    _runner.Game.Services().Folder.Copies.Wait();
    Backup = MsSince(copy);
    const auto checkpoint = Clock::now();
    _online.WaitForCheckpoint();
    Checkpoints.push_back(MsSince(checkpoint));
    return spent;
  }
  double MedianOf(int passes) {
    std::vector<double> times;
    for (int pass = 0; pass < passes; ++pass) times.push_back(Pass(pass));
    return Median(times);
  }

  std::vector<double> Checkpoints;
  double Backup = 0;

 private:
  using Clock = std::chrono::steady_clock;
  static double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  Runner& _runner;
  Platform::Database& _online;
};

constexpr int Passes = 21;

void MeasureSaves(Runner& runner, Words&) {
  PassTimer timer(runner);
  PrintFigure("save_pass_ms", timer.MedianOf(Passes));
  PrintFigure("save_checkpoint_ms", Median(timer.Checkpoints));
  PrintFigure("save_backup_pass_ms", timer.Pass(Passes, true));
  PrintFigure("save_backup_ms", timer.Backup);
}

// Fifteen more of each object, in the saved island only, beyond its edge: the island is left so.
void MeasureCrowdedSaves(Runner& runner, Words&) {
  constexpr int Copies = 15, RowLength = 200;
  constexpr Cell BeyondTheEdge{1000, 1000};
  auto& island = *Map::CurrentIsland::State();
  const auto kinds = island.MapObjects.Values();
  const size_t objects =
      island.MapObjects.size() + island.Buildings.size() + island.FogOnTop.size() + island.FogInBetween.size();
  for (int i = 0; i < static_cast<int>(Copies * objects); ++i) {
    island.AddMapObject(kinds.at(i % kinds.size()).Type, BeyondTheEdge + Cell{i % RowLength, i / RowLength});
  }
  PrintFigure("save_pass_16x_ms", PassTimer(runner).MedianOf(Passes));
}

// Times every frame from now on, together with the command that led to it, and reports each modal's opening.
class ModalWatch {
 public:
  void BeginFrame() { _frameStart = CpuMs(); }

  void EndFrame() {
    DrawScene(_list);
    const double spent = CpuMs() - _frameStart;
    if (_framesLeft > 0) {
      _slowest = std::max(_slowest, spent);
      if (--_framesLeft == 0) fmt::print("modal_open_ms_max {:.4g} {}\n", _slowest, _key);
    }
    const UiManager& ui = UiManager::Instance();
    for (Modal* modal : {ui.Modals().Top(), ui.AboveModals().Top()}) {
      if (!modal || std::ranges::count(_seen, Ref<Modal>(modal)) > 0) continue;
      _seen.emplace_back(modal);
      _key = modal->Key;
      _slowest = spent;
      _framesLeft = FramesToAppear;
    }
    BeginFrame();
  }

 private:
  // A modal is clear in the frame that makes it, so its glyphs are rasterised a little later.
  static constexpr int FramesToAppear = 2;

  DrawList _list;
  std::vector<Ref<Modal>> _seen;
  std::string _key;
  double _frameStart = CpuMs();
  double _slowest = 0;
  int _framesLeft = 0;
};

void WatchModals(Runner& runner, Words&) {
  const auto watch = std::make_shared<ModalWatch>();
  runner.LineBegun.Add([watch] { watch->BeginFrame(); });
  runner.FrameEnded.Add([watch] { watch->EndFrame(); });
  runner.Commands["shot"] = [](Words& words) { words.Rest(); };
}

void MeasureMemory(Runner& runner, Words&) {
  if (!runner.IsOnDisplay()) return PrintFigure("peak_rss_mib", PeakResidentMiB());
  fmt::print("window_peak_rss_mib {:.4g} {:.4g}_with_the_shots\n", PeakResidentMiB(), PeakWithShotsMiB());
}

void MeasureTextures(Runner& runner, Words&) {
  runner.GetWindow().Show();
  PrintFigure("texture_mib", runner.GetWindow().TextureBytes() / (1024.0 * 1024));
}

}  // namespace

void AddMeasureCommands(Runner& runner) {
  runner.Commands["measure"] = [&](Words& words) {
    words.OneOf<void (*)(Runner&, Words&)>({{"start", MeasureStart},
                                            {"first-picture", MeasureFirstPicture},
                                            {"voyage", MeasureVoyage},
                                            {"frames", MeasureFrames},
                                            {"crowd", MeasureCrowd},
                                            {"whole-frames", MeasureWholeFrames},
                                            {"window-frames", MeasureWindowFrames},
                                            {"still", MeasureStill},
                                            {"loop", MeasureLoop},
                                            {"saves", MeasureSaves},
                                            {"crowded-saves", MeasureCrowdedSaves},
                                            {"modals", WatchModals},
                                            {"memory", MeasureMemory},
                                            {"textures", MeasureTextures}})(runner, words);
  };
}

}  // namespace Hearth::Scenario
