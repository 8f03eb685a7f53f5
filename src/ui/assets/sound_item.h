// One sound effect as it plays.
#pragma once

#include <string>
#include "engine/audio/audio_source.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Sound {

// Plays one effect, then goes back to the global pool.
class SoundItem final : public Component {
 public:
  static constexpr const char* Address = "sound_item";

  void PlaySfx(const std::string& sfx);
  void ReturnItem();

 private:
  void Bind(Binder& bind) override;

  Ref<AudioSource> _sfxAudio;
};

}  // namespace Game::Scripts::Sound
