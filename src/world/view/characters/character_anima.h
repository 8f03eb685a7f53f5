// The figure of a character, an animal or a building: the rig on or under its node.
#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/rig_renderer.h"
#include "engine/core/random.h"
#include "foundation/prelude.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts::Character {

// The _B clips show the back.
namespace Anim {
inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view WALK = "walk";
inline constexpr std::string_view WALK_B = "walk_2";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view RUN_B = "run_2";
inline constexpr std::string_view RELAX = "relax";
inline constexpr std::string_view POKE = "poke";
inline constexpr std::string_view JOB = "exploit";
inline constexpr std::string_view EAT = "eat";
}  // namespace Anim

// Passes clips, side and layer on to one rig. Its methods use the rig without testing for it, so
// there must be one on or under the node, and OnCreate must have run before they are called.
class CharacterAnima : public Component {
 public:
  RigRenderer& Figure() const { return *_figure; }

  void PlayAnimation(std::string_view anim, bool isLoop, std::function<void()> onFinish = {}) {
    _figure->Play(anim, isLoop, std::move(onFinish));
  }
  void AddQueueAnimation(std::string_view anim, bool isLoop) { _figure->Queue(anim, isLoop); }
  // Sets the side and does not toggle it, so repeating a call changes nothing.
  void Flip(bool facingLeft) { _figure->FlipX = facingLeft; }
  void FaceRandomSide() { Flip(Random::Range(0, 2) == 0); }
  // The layer follows from the node's y at the time of the call, so it has to be called again once
  // the node has moved up or down.
  void UpdateLayer() { LayerExtension::SetCharacterLayer(*_figure, GetNode().Position().y); }

 protected:
  // Looked up once, so a rig added to the node later is not picked up.
  void OnCreate() override { _figure = GetNode().GetInChildren<RigRenderer>(); }

 private:
  Ref<RigRenderer> _figure;
};

}  // namespace Game::Scripts::Character
