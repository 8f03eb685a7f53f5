// `measure WHAT` prints figures as "name value". scripts/bench sets them beside their limits.
#include "../commands.h"
#include "bare_loop.h"
#include "engine/camera/touch_camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "engine/time/clocks.h"
#include "meters.h"
#include "obstacles/view/obstacle.h"
#include "platform/local/storage/backups.h"
#include "player/domain/saving/snapshot_service.h"
#include "startup/view/game_manager.h"
#include "ui/ui_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/messages.h"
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

void MeasureFrames(Runner& runner, Words&) {
  constexpr int Rounds = 3;
  DrawList list;
  std::vector<double> times, drawCalls, overdraws;
  for (int frame = 0; frame < Rounds * PanFrames; ++frame) {
    times.push_back(PanFrameMs(runner, frame, list));
    drawCalls.push_back(list.Batches().size());
    if (frame < PanFrames && frame % SampleEvery == 0) overdraws.push_back(Overdraw(list));
  }
  PrintFigure("frame_cpu_ms_median", Median(times));
  PrintFigure("frame_cpu_ms_p99", Percentile(times, 0.99));
  PrintFigure("draw_calls", std::ranges::max(drawCalls));
  PrintFigure("overdraw", std::ranges::max(overdraws));
}

// Three more obstacles for each object of the island, far out at sea and under one node.
Node& AddCrowd() {
  constexpr int Copies = 3, RowLength = 100;
  constexpr Cell OutAtSea{200, 200};
  MapManager& map = *MapManager::Instance();
  const auto kinds = Map::CurrentIsland::State()->MapObjects.Values();
  const size_t objects = map.ObstaclesInMap.GetAllObjects().size() + map.BuildingsInMap.GetAllObjects().size() +
                         map.FogsOnTop.GetAllObjects().size() + map.FogsInBetween.GetAllObjects().size();
  Node& crowd = map.GetNode().AddChild("crowd");
  for (int i = 0; i < static_cast<int>(Copies * objects); ++i) {
    const auto& [type, place] = kinds.at(i % kinds.size());
    map.mapGenerator->GenObstacleInMap(type, OutAtSea + Cell{i % RowLength, i / RowLength})->GetNode().SetParent(crowd);
  }
  return crowd;
}

// Rounds with and without the crowd take turns, so that a busy machine slows both alike.
void MeasureCrowd(Runner& runner, Words&) {
  constexpr int Rounds = 8;
  Node& crowd = AddCrowd();
  DrawList list;
  std::vector<double> plain, crowded;
  for (int frame = 0; frame < Rounds * PanFrames; ++frame) {
    crowd.SetActive(frame / PanFrames % 2 == 1);
    (crowd.IsActive() ? crowded : plain).push_back(PanFrameMs(runner, frame, list));
  }
  PrintFigure("frame_4x_objects_ratio", Median(crowded) / Median(plain));
}

void MeasureWholeFrames(Runner& runner, Words&) {
  Window& window = runner.GetWindow();
  BareLoop bare;
  DrawList list;
  std::vector<double> ratios;
  for (int frame = 0; frame < PanFrames; frame += SampleEvery) {
    PanTo(frame);
    const double whole = CpuMsOf([&] {
      runner.Step();
      window.Show();
      FinishDrawing();
    });
    DrawScene(list);
    ratios.push_back(whole / bare.FrameMs(list));
  }
  PrintFigure("frame_vs_bare_sdl", Median(ratios));
}

// On the wall, since a pass waits for the disk.
void MeasureSaves(Runner& runner, Words&) {
  constexpr int Passes = 21;
  using Clock = std::chrono::steady_clock;
  const auto msSince = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  Platform::Database& online = runner.Game.Services().Folder.Online;
  std::vector<double> checkpoints;
  double backup = 0;
  const auto timedPass = [&](int pass, bool isBackupDue) {
    // Changes, or the database would be spared its writes.
    runner.Execute(fmt::format("set money 2 {}", pass));
    runner.Wait(1);
    Map::CurrentIsland::State()->UpdateCharacterPosition(1, {pass, 0});
    // The game's passes are seconds apart, far more than the checkpoint of the last one takes.
    online.WaitForCheckpoint();
    // A backup is due again once its interval has passed.
    if (isBackupDue) WallClock::Advance(std::chrono::duration_cast<TimeSpan>(Platform::Backups::Interval));
    const auto start = Clock::now();
    Singleton::Of<SnapshotService>().ForceSave().Forget();
    const double spent = msSince(start);
    // The copy of a backup, if the pass made one, beside the frames.
    const auto copy = Clock::now();
    runner.Game.Services().Folder.Copies.Wait();
    backup = msSince(copy);
    const auto checkpoint = Clock::now();
    online.WaitForCheckpoint();
    checkpoints.push_back(msSince(checkpoint));
    return spent;
  };
  std::vector<double> times;
  for (int pass = 0; pass < Passes; ++pass) times.push_back(timedPass(pass, false));
  PrintFigure("save_pass_ms", Median(times));
  PrintFigure("save_checkpoint_ms", Median(checkpoints));
  PrintFigure("save_backup_pass_ms", timedPass(Passes, true));
  PrintFigure("save_backup_ms", backup);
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

void MeasureMemory(Runner&, Words&) { PrintFigure("peak_rss_mib", PeakResidentMiB()); }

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
                                            {"saves", MeasureSaves},
                                            {"modals", WatchModals},
                                            {"memory", MeasureMemory},
                                            {"textures", MeasureTextures}})(runner, words);
  };
}

}  // namespace Hearth::Scenario
