/*
 * Finds a clip's file, works out its length from the file's last page, and plays it through the
 * AudioDevice if there is one. Whether a source is playing is judged by the frame clock against an
 * end time set in Play, not by asking the device, so the answer is the same in silence. The voice
 * number that the device returns ties later stop and volume calls to that sound.
 */
#include "engine/audio/audio_source.h"

#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/core/content.h"
#include "engine/core/singleton.h"
#include "engine/scene/attributes.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

// An Ogg page opens with this mark, a flags byte, and the number of samples up to the page's end.
constexpr std::string_view PageMark("OggS\0", 5);
constexpr size_t SampleCountOffset = PageMark.size() + 1;

}  // namespace

std::optional<AudioClip> AudioClip::Load(std::string_view address) {
  AudioClip clip{std::string(address), (Content::Root() / "sound" / address) += ".ogg"};
  if (!std::filesystem::exists(clip.Path)) return std::nullopt;
  const std::string bytes = ReadFile(clip.Path);
  const size_t lastPage = bytes.rfind(PageMark);
  int64_t samples = 0;
  // The eight bytes of the count begin six bytes into the page, so a file cut short inside them is
  // refused here and not read past its end.
  if (lastPage == bytes.npos || lastPage + SampleCountOffset + sizeof samples > bytes.size()) {
    throw ContentError(clip.Path.string() + ": damaged sound");
  }
  std::memcpy(&samples, &bytes[lastPage + SampleCountOffset], sizeof samples);
  // The last page's count covers the whole clip: 88200 samples make 2 seconds. This holds for
  // files sampled at the device's rate.
  clip.Length = static_cast<float>(samples) / AudioDevice::SampleRate;
  return clip;
}

void AudioSource::Read(const Attributes& read) {
  read(_volume, "volume");
  read(Loops, "loop");
}

void AudioSource::Play(const AudioClip& clip) {
  // Must come before _voice is overwritten, or the earlier sound would play on with no number to
  // stop it by.
  Stop();
  _clip = clip.Address;
  // Loops is read only here, so changing it during a clip has no effect until the next Play.
  _endTime = Loops ? std::numeric_limits<double>::infinity() : FrameClock::Time() + clip.Length;
  if (auto* device = Singleton::Find<AudioDevice>()) {
    _voice = device->Play(clip.Path, {.Volume = _isMuted ? 0 : _volume, .Loops = Loops, .IsStreamed = IsStreamed});
  }
}

void AudioSource::Stop() {
  _endTime = 0;
  if (auto* device = Singleton::Find<AudioDevice>()) device->Stop(_voice);
}

bool AudioSource::IsPlaying() const { return FrameClock::Time() < _endTime; }

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  ApplyVolume();
}

void AudioSource::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (auto* device = Singleton::Find<AudioDevice>()) device->SetVolume(_voice, _isMuted ? 0 : _volume);
}

}  // namespace Hearth::Engine
