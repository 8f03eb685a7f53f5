// The manager and the effects that it plays, which share the loading of clips.
#include "ui/assets/audio_manager.h"
#include "ui/assets/sound_item.h"

#include "engine/scene/binder.h"
#include "engine/scene/single_behaviour.h"
#include "gamedata/obstacle_ids.h"
#include "ui/assets/asset_loader.h"
#include "ui/assets/scene_pool_manager.h"

namespace Game::Scripts {
namespace {

constexpr int IslandTrack = 10001000;
// Seconds that a sound item stays after its clip.
constexpr float ReturnDelay = 0.1f;

// The loader keeps ownership of the clip; null means that there is none at the address.
const AudioClip* LoadClip(const std::string& address) {
  return Singleton::Of<AssetLoader::AssetLoader>().Load<AudioClip>(address);
}

std::string AddressOf(Sfx sfx) { return fmt::format("sfx_{}", static_cast<int>(sfx)); }

}  // namespace

namespace Sound {

void SoundItem::Bind(Binder& bind) { bind(_sfxAudio); }

void SoundItem::PlaySfx(const std::string& sfx) {
  const AudioClip* clip = LoadClip(sfx);
  // Without a clip no timer would be set, so the item goes back at once and does not stay rented.
  if (!clip) return ReturnItem();
  _sfxAudio->Play(*clip);
  // A clip of 2 seconds gives the item back after 2.1.
  After(clip->Length + ReturnDelay, [this] { ReturnItem(); });
}

void SoundItem::ReturnItem() { GlobalScenePoolManager::Current().Return(Address, GetNode()); }

}  // namespace Sound

namespace Manager {

AudioManager& AudioManager::Current() { return SingleBehaviour::Of<AudioManager>(); }

void AudioManager::OnCreate() {
  _musicAudio = GetNode().Add<AudioSource>();
  _sfxLoopAudio = GetNode().Add<AudioSource>();
  _musicAudio->Loops = _sfxLoopAudio->Loops = true;
  _musicAudio->IsStreamed = true;
}

void AudioManager::Init() {
  TurnOnMusic(true);
  TurnOnSound(true);
}

void AudioManager::TurnOnMusic(bool isOn) {
  _isMuteMusic = !isOn;
  _musicAudio->SetMuted(!isOn);
  _musicAudio->Stop();
}

void AudioManager::TurnOnSound(bool isOn) {
  _isMuteSfx = !isOn;
  _sfxLoopAudio->SetMuted(!isOn);
}

void AudioManager::PlayMusic(int mapId) {
  // While music is off the request is not remembered either, so the caller has to ask again after
  // switching it on.
  if (_isMuteMusic) return;
  // Map 0 gives "music_0", while 7 or any other id from 1 up gives the one island track.
  _musicAudioKey = fmt::format("music_{}", mapId < 1 ? mapId : IslandTrack);
  // The key waits in the field until the fade-out ends. Another request in the meantime replaces
  // both key and fade, so the later track is the one that starts.
  FadeMusic(0).OnComplete([this] { LoadAndPlayMusic(); });
}

void AudioManager::LoadAndPlayMusic() {
  // Stops before looking for the clip, so a missing track leaves silence and not the old music at
  // volume 0.
  _musicAudio->Stop();
  const AudioClip* clip = LoadClip(_musicAudioKey);
  if (!clip) return;
  _musicAudio->Play(*clip);
  FadeMusic(1);
}

// Replaces the fade under way, or the two would fight over the volume.
Tween AudioManager::FadeMusic(float volume) {
  Tween::KillAll(*_musicAudio);
  // Starts from the present volume, so interrupting a fade causes no jump in loudness.
  return Tween::Value(*_musicAudio, _musicAudio->Volume(), volume, MUSIC_FADE_DURATION,
                      [&music = *_musicAudio](float value) { music.SetVolume(value); });
}

void AudioManager::PlaySfx(Sfx sfx) { PlayOnce(AddressOf(sfx)); }

void AudioManager::PlayExploitSfx(int type) {
  if (ObstacleUtils::HasExploitSfx(type)) PlayOnce(fmt::format("sfx_exploit_{}", ObstacleUtils::GetExploitSfx(type)));
}

void AudioManager::PlayOnce(const std::string& address) {
  // Tested before renting, so muted effects take no item from the pool. Those already playing run
  // to their end.
  if (_isMuteSfx) return;
  GlobalScenePoolManager::Current().Rent<Sound::SoundItem>(Sound::SoundItem::Address, GetNode()).PlaySfx(address);
}

void AudioManager::PlayLoopSfx(Sfx sfx) {
  // A loop requested while muted is dropped and does not begin when sound is switched on again.
  if (_isMuteSfx) return;
  // If the clip is missing, the loop already playing goes on.
  if (const AudioClip* clip = LoadClip(AddressOf(sfx))) _sfxLoopAudio->Play(*clip);
}

void AudioManager::StopLoopSfx() { _sfxLoopAudio->Stop(); }

}  // namespace Manager
}  // namespace Game::Scripts
