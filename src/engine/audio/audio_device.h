// The loudspeaker. Audio sources play through it while one exists and is open.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music;

namespace Hearth::Engine {

class AudioDevice {
 public:
  static constexpr int SampleRate = 44100;

  struct Playback {
    float Volume = 1;
    bool Loops = false;
    bool IsStreamed = false;
  };

  // Where the machine has no audio output it logs a warning, and the game stays silent.
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // Returns the voice's number, or 0 when it cannot be played. A voice that has ended is ignored by the others.
  int Play(const std::filesystem::path& file, Playback playback);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  void SetPaused(bool isPaused);

 private:
  std::optional<int> StartStream(const std::filesystem::path& file, bool loops, int volume);
  std::optional<int> StartChunk(const std::filesystem::path& file, bool loops, int volume);
  std::optional<int> ChannelOf(int voice) const;

  bool _isOpen = false;
  int _lastVoice = 0;
  // The voice that each channel last began.
  std::map<int, int> _voices;
  std::map<std::filesystem::path, Mix_Chunk*> _chunks;
  _Mix_Music* _stream = nullptr;
};

}  // namespace Hearth::Engine
