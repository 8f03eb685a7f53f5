/*
 * Turns each score or recipe under the source's sound folder into an Ogg clip of the same stem.
 * Names are checked before any rendering starts, then the sources are worked through in parallel.
 * A job chains outside programs through files in its scratch folder and hands back the clip's
 * bytes, which pass through the cache on their way to the output.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/content.h"
#include "engine/core/words.h"
#include "steps.h"

namespace Hearth::Pack {
namespace {

using namespace Engine;

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::string_view EffectsMark = "% sox:";

// Renders one source in a scratch folder of its own.
class SoundJob {
 public:
  // The thread's id keeps jobs that run side by side out of each other's files.
  SoundJob(const Folders& folders, fs::path source)
      : _source(std::move(source)), _scratch(folders.Cache / fmt::format("scratch-{}", gettid())) {
    fs::create_directories(_scratch);
  }
  // A copy's destructor would delete the folder while the other job still used it.
  SoundJob(const SoundJob&) = delete;
  SoundJob& operator=(const SoundJob&) = delete;
  ~SoundJob() {
    // The error code overload does not throw, which matters when the job is already unwinding from
    // a ContentError.
    std::error_code ignored;
    fs::remove_all(_scratch, ignored);
  }

  // A score goes from MIDI to wave to clip, while a recipe has sox make the sound from nothing.
  // Either way the text's effects end the sox command: the recipe line "synth 1 sine 440" gives
  // "sox -R -n -r 44100 -c 1 clip.ogg synth 1 sine 440", with the scratch path before the clip.
  std::string Render(const std::string& text) const {
    const bool isScore = _source.extension() == ".abc";
    const std::string midi = _scratch / "score.mid", wave = _scratch / "score.wav", clip = _scratch / "clip.ogg";
    // With -R sox seeds its random numbers alike on each run, so noise and dither repeat.
    std::vector<std::string> sox{"sox", "-R", "-n", "-r", "44100", "-c", "1", clip};
    if (isScore) {
      Run({"abc2midi", _source, "-o", midi}, midi);
      Run({"fluidsynth", "-ni", "-g", "0.5", "-r", "44100", "-F", wave, SoundFont, midi}, wave);
      sox = {"sox", "-R", wave, clip};
    }
    for (const std::string_view line : SplitWords(text, "\r\n")) {
      // In a score the effects hide behind the mark, in what abc2midi takes for a comment. In a
      // recipe the lines that begin with # are the comments.
      if (isScore ? !line.starts_with(EffectsMark) : line.starts_with('#')) continue;
      for (std::string& word : SplitWords(line.substr(isScore ? EffectsMark.size() : 0)))
        sox.push_back(std::move(word));
    }
    Run(sox, clip);
    return ReadFile(clip);
  }

 private:
  // Without a shell, so that a recipe's words are only ever arguments.
  void Run(std::vector<std::string> command, const fs::path& product) const {
    const fs::path log = _scratch / "log";
    std::vector<char*> arguments;
    // These pointers borrow from the strings in command, which must not change until the child has
    // been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of the log, since it copies whatever standard output is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw ContentError(_source.string(), 1, "cannot start " + command[0]);
    int status = 0;
    // A zero status alone is not enough: the next program needs the product to be there.
    if (waitpid(child, &status, 0) == child && status == 0 && fs::exists(product)) return;
    throw ContentError(_source.string(), 1, fmt::format("{} failed: {}", command[0], ReadFile(log)));
  }

  fs::path _source;
  fs::path _scratch;
};

}  // namespace

void RenderSounds(const Folders& folders) {
  const std::vector<fs::path> sources = ListFiles(folders.Source / "sound");
  std::vector<fs::path> clips;
  for (const fs::path& source : sources) {
    if (source.extension() != ".abc" && source.extension() != ".sox") {
      throw ContentError(source.string(), 1, "a sound is an .abc score or a .sox recipe");
    }
    clips.push_back((folders.Output / "sound" / source.stem()) += ".ogg");
  }
  InParallel(sources.size(), [&](size_t i) {
    const std::string text = ReadFile(sources[i]);
    UpdateFile(clips[i], ReadFile(Cached(folders, text, [&] { return SoundJob(folders, sources[i]).Render(text); })));
  });
  RemoveOthers(folders.Output / "sound", {clips.begin(), clips.end()});
}

}  // namespace Hearth::Pack
