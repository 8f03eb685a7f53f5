#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace Hearth::Engine {
namespace {

constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;
// The mixer's one music stream, numbered as if it were a channel.
constexpr int StreamChannel = ChannelCount;

// NOLINTNEXTLINE(cert-dcl50-cpp): the sound library's handler type is variadic.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound library writes each of its faults to the terminal, eight lines of them on a machine without a sound card.
// Why the game is silent goes to the log instead. The library stays loaded, so that the handler stays set when SDL
// loads it too.
void QuietenAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
    setHandler(&IgnoreAlsaError);
  }
}

int MixerVolume(float volume) { return RoundToInt(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

AudioDevice::AudioDevice() {
  QuietenAlsa();
  _isOpen =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
  if (!_isOpen) {
    Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(ChannelCount);
  Singleton::Lend<AudioDevice>(*this);
}

AudioDevice::~AudioDevice() {
  Singleton::Withdraw<AudioDevice>(*this);
  if (_isOpen) {
    Mix_FreeMusic(_stream);
    for (const auto& entry : _chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::Play(const std::filesystem::path& file, Playback playback) {
  const int volume = MixerVolume(playback.Volume);
  const auto channel =
      playback.IsStreamed ? StartStream(file, playback.Loops, volume) : StartChunk(file, playback.Loops, volume);
  if (channel) return _voices[*channel] = ++_lastVoice;
  Log::Warning("Cannot play {}: {}", file.string(), SDL_GetError());
  return 0;
}

std::optional<int> AudioDevice::StartStream(const std::filesystem::path& file, bool loops, int volume) {
  Mix_FreeMusic(_stream);
  _stream = Mix_LoadMUS(file.c_str());
  Mix_VolumeMusic(volume);
  return _stream && Mix_PlayMusic(_stream, loops ? -1 : 0) == 0 ? std::optional(StreamChannel) : std::nullopt;
}

std::optional<int> AudioDevice::StartChunk(const std::filesystem::path& file, bool loops, int volume) {
  Mix_Chunk*& chunk = _chunks[file];
  if (!chunk) chunk = Mix_LoadWAV(file.c_str());
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return std::nullopt;
  Mix_Volume(channel, volume);
  return Mix_PlayChannel(channel, chunk, loops ? -1 : 0) == channel ? std::optional(channel) : std::nullopt;
}

std::optional<int> AudioDevice::ChannelOf(int voice) const {
  const auto found = std::ranges::find_if(_voices, [voice](const auto& entry) { return entry.second == voice; });
  return found == _voices.end() ? std::nullopt : std::optional(found->first);
}

void AudioDevice::Stop(int voice) {
  if (const auto channel = ChannelOf(voice)) *channel == StreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
}

void AudioDevice::SetVolume(int voice, float volume) {
  const int level = MixerVolume(volume);
  if (const auto channel = ChannelOf(voice))
    *channel == StreamChannel ? Mix_VolumeMusic(level) : Mix_Volume(*channel, level);
}

void AudioDevice::SetPaused(bool isPaused) {
  if (!_isOpen) return;
  isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
  isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace Hearth::Engine
