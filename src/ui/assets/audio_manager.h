// The game's music, with a fade at every change of track, and its sound effects.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

// The clip is "sfx_" and the number.
enum class Sfx {
  Click = 0,
  Expand = 1,
  Craft = 2,
  Upgrade = 3,
  Exploit = 4,
  PickItem = 5,
  OpenModal = 6,
  CloseModal = 7,
  Talk = 8,
  Construct = 9,
  QuestComplete = 10,
  Clock = 11,
  Error = 12,
  LevelUp = 13,
};

namespace Manager {

class AudioManager final : public Component {
 public:
  static constexpr float MUSIC_FADE_DURATION = 0.5f;

  static AudioManager& Current();

  // Switches music and effects on.
  void Init();
  // Stops the track either way; after switching on, PlayMusic starts it again.
  void TurnOnMusic(bool isOn);
  // The looping effect plays on unheard.
  void TurnOnSound(bool isOn);

  // 0 is the start-up track; every island has the home island's.
  void PlayMusic(int mapId);
  void PlaySfx(Sfx sfx);
  // Takes the obstacle's id.
  void PlayExploitSfx(int type);
  // Replaces the one that is looping.
  void PlayLoopSfx(Sfx sfx);
  void StopLoopSfx();

 private:
  void OnCreate() override;

  void LoadAndPlayMusic();
  Tween FadeMusic(float volume);
  void PlayOnce(const std::string& address);

  bool _isMuteMusic = false;
  bool _isMuteSfx = false;
  Ref<AudioSource> _musicAudio;
  Ref<AudioSource> _sfxLoopAudio;
  std::string _musicAudioKey;
};

}  // namespace Manager

using Manager::AudioManager;

}  // namespace Game::Scripts
