// Draws a rig in one of its skins, and plays one clip at a time. A slow stretch of a clip, such as a figure breathing
// at rest, is shown in steps of about a pixel.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/animation/rig.h"
#include "engine/render/drawable.h"

namespace Hearth::Engine {

struct Sprite;

// Attributes: skin, rig (by default the one that has the skin), clip (looped from the start; "idle"), color, flip-x.
class RigRenderer : public Drawable {
 public:
  Engine::Color Color;
  bool FlipX = false;

  // Throws ContentError when the rig lacks the skin or the skin a picture.
  void SetRig(const Rig& rig, std::string_view skin);

  // Replaces what is playing or queued. `onFinish` runs when a clip that does not loop ends, and never if it is
  // replaced first. Throws ContentError when the rig has no such clip.
  void Play(std::string_view clip, bool isLoop, std::function<void()> onFinish = {});
  // Follows the current clip, when that ends or would start over.
  void Queue(std::string_view clip, bool isLoop) { _queue.push_back({std::string(clip), isLoop}); }
  bool HasClip(std::string_view clip) const { return _rig && _rig->Clips.contains(clip); }
  const std::string& CurrentClip() const { return _playing.Name; }

  float Alpha() const { return Color.A; }
  void SetAlpha(float alpha) { Color.A = alpha; }

  void Draw(DrawList& list) override;
  std::optional<Bounds> LocalBounds() const override;
  // The box around the figure as it stands at rest, in the node's space.
  Bounds RestBounds() const { return _restBounds; }

 protected:
  void Read(const Attributes& read) override;

 private:
  struct Request {
    std::string Name;
    bool IsLoop = false;
  };

  void Update() override;
  void Start(Request request);
  // How far the farthest corner of a part moves on the screen in the frame after `time`, in pixels.
  double PixelsPerFrame(float time) const;

  const Rig* _rig = nullptr;
  // World units to one of the rig's pixels.
  float _scale = 1;
  std::vector<const Sprite*> _sprites;
  Bounds _restBounds;

  Request _playing;
  const Rig::Clip* _clip = nullptr;
  float _time = 0;
  // Where the picture shows the clip: its time at the last step (`FrameClock::StepFrames`).
  float _shownTime = 0;
  std::function<void()> _onFinish;
  std::deque<Request> _queue;
};

}  // namespace Hearth::Engine
