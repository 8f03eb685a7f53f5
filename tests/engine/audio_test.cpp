/*
 * Plays streamed music and two short sounds on SDL's dummy driver, then asks SDL_mixer directly
 * what is still heard.
 */
#include <SDL_hints.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "scene_support/scene_fixture.h"

namespace Hearth::Engine {
namespace {

using AudioTest = Testing::SceneFixture;

TEST_F(AudioTest, ASourceControlsOnlyItsOwnVoice) {
  // Must come before the device opens; the override priority beats an SDL_AUDIODRIVER environment
  // variable.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const AudioDevice device;
  auto& music = Scene::Root().AddChild().Add<AudioSource>();
  auto& first = *Make("<AudioSource/>").Get<AudioSource>();
  auto& second = *Make("<AudioSource loop='true'/>").Get<AudioSource>();
  music.IsStreamed = true;
  const AudioClip track = AudioClip::Load("music_0").value();
  EXPECT_NEAR(track.Length, 45, 0.1);
  music.Play(track);

  const AudioClip click = AudioClip::Load("sfx_0").value();
  first.Play(click);
  first.Stop();
  second.Play(click);
  // Channel 0 now belongs to the second source, so muting or stopping the first must leave it
  // alone.
  first.SetMuted(true);
  first.Stop();
  EXPECT_TRUE(Mix_Playing(0)) << "the channel has passed to the second source";
  // A volume of -1 only asks for the current one.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  EXPECT_TRUE(Mix_PlayingMusic());

  Scene::Root().DestroyChildren();
  EXPECT_FALSE(Mix_Playing(0) || Mix_PlayingMusic());
}

}  // namespace
}  // namespace Hearth::Engine
