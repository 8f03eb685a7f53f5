// Clips by address, and the component that plays one. Without an AudioDevice everything behaves the same, in silence.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Hearth::Engine {

struct AudioClip {
  // Nothing when there is no such clip. Throws ContentError for a damaged one.
  static std::optional<AudioClip> Load(std::string_view address);

  std::string Address;
  std::filesystem::path Path;
  // Seconds.
  float Length = 0;
};

// Stops when it is disabled. Attributes: volume, loop.
class AudioSource : public Component {
 public:
  bool Loops = false;
  // Decoded as it plays, for music. Only one such source is heard at a time.
  bool IsStreamed = false;

  // Replaces what it was playing.
  void Play(const AudioClip& clip);
  void Stop();
  bool IsPlaying() const;
  // The address of the clip last played.
  const std::string& Clip() const { return _clip; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // A muted source plays on.
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

 private:
  void Read(const Attributes& read) override;
  void OnDisable() override { Stop(); }

  void ApplyVolume() const;

  std::string _clip;
  float _volume = 1;
  bool _isMuted = false;
  // In frame time.
  double _endTime = 0;
  int _voice = 0;
};

}  // namespace Hearth::Engine
