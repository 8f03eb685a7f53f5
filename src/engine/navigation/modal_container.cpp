/*
 * Runs a stack of modals as coroutines. Push and Pop each wait until no transition runs, take the
 * input lock, animate and release it, and the held lock is itself the sign that a transition is
 * on. Each modal is paired with a backdrop node, which is found again through its Owner. The hooks
 * that follow an animation run after the lock is released.
 */
#include "engine/navigation/modal_container.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_area.h"

namespace Hearth::Engine {

namespace {

constexpr float PopFromScale = 0.8f;

constexpr float SlideDistance = 240;

constexpr Color BackdropColor = Color::Rgb(0x1c1208);

// Shades what lies behind a modal and takes the touches that miss it.
class Backdrop : public PointerArea {
 public:
  Ref<Modal> Owner;

  bool TakesPress() const override { return true; }
  void OnPointerClick(const Touch&) override {
    if (Owner && Owner->ClosesOnBackdrop) Owner->Container().Close(*Owner).Forget();
  }
};

}  // namespace

Task<> ModalContainer::Push(std::string key, Arguments arguments) {
  co_await WaitUntil([this] { return !IsInTransition(); });
  // Held as a Ref because the modal may be gone when the animation ends, which the check before
  // DidPushEnter allows for.
  const Ref<Modal> modal = Templates::Instantiate<Modal>(key, GetNode());
  _transition = EventSystem::Current().LockInput();
  AddBackdrop(*modal);
  // While Admit runs the modal's hooks, Close lets this one modal through despite the transition;
  // its Pop then waits until the entry is over.
  _initializing = modal;
  Admit(*modal, key, arguments);
  _initializing = nullptr;

  co_await Animate(*modal, true);
  _transition = nullptr;
  if (modal) Log::Guard([&] { modal->DidPushEnter(); });
}

Task<> ModalContainer::Pop(Ref<Modal> modal, Arguments arguments) {
  co_await WaitUntil([this] { return !IsInTransition(); });
  // Checked after the wait, during which another pop may have removed the modal: a second close of
  // it ends here.
  if (!modal || std::ranges::count(Panels(), Ref<Panel>(modal)) == 0) co_return;
  _transition = EventSystem::Current().LockInput();
  Log::Guard([&] { modal->WillPopExit(arguments); });

  co_await Animate(*modal, false);
  _transition = nullptr;
  // The modal leaves the list first, so DidPopExit no longer finds it there. Its key is copied
  // before the node is destroyed, because Popped is told last.
  Forget(*modal);
  BackdropOf(*modal).Destroy();
  Log::Guard([&] { modal->DidPopExit(); });
  const std::string key = modal->Key;
  modal->GetNode().Destroy();
  Log::Guard([&] { Popped.Invoke(key); });
}

Task<> ModalContainer::Close(Modal& modal, Arguments arguments) {
  if (IsInTransition() && _initializing.Get() != &modal) return {};
  return Pop(modal, std::move(arguments));
}

void ModalContainer::AddBackdrop(Modal& modal) {
  Node& node = GetNode().AddChild("backdrop");
  node.SetSiblingIndex(modal.GetNode().SiblingIndex());
  node.Add<Rect>();
  node.Add<Dimmer>().Color = BackdropColor;
  node.Add<Backdrop>().Owner = modal;
}

Node& ModalContainer::BackdropOf(const Modal& modal) const {
  for (Node* child : GetNode().Children()) {
    const auto* backdrop = child->Get<Backdrop>();
    if (backdrop && backdrop->Owner.Get() == &modal) return *child;
  }
  throw MissingReference();
}

Modal* ModalContainer::Below(const Modal& modal) const {
  const auto& panels = Panels();
  // Walks back from the modal, passing over references whose panel has gone. For a modal not in
  // the list the walk starts from the newest.
  const auto found = std::ranges::find(panels, &modal, [](const Ref<Panel>& panel) { return panel.Get(); });
  for (auto below = found; below != panels.begin();) {
    if (auto* covered = static_cast<Modal*>((--below)->Get())) return covered;
  }
  return Covers ? Covers->Top() : nullptr;
}

// Only the top modal affects the one beneath it; one popped from the middle of the stack animates
// alone.
Tween ModalContainer::Animate(Modal& modal, bool isEntering) {
  // One window shows at a time: the one beneath fades out as this one comes, and back as it goes.
  Ref<Modal> covered = Top() == &modal ? Below(modal) : nullptr;
  Ref<Dimmer> coveredShade = covered ? Ref(covered->Container().BackdropOf(*covered).Get<Dimmer>()) : Ref<Dimmer>();
  const auto show = [&modal, shade = Ref(BackdropOf(modal).Get<Dimmer>()), covered, coveredShade](float shown) {
    shade->SetAlpha(modal.BackdropAlpha * shown);
    if (covered && coveredShade) {
      // At shown 0.25 the covered modal has an alpha of 0.75, and its shade, with a BackdropAlpha
      // of 0.55, about 0.41.
      covered->GetRect().SetAlpha(1 - shown);
      coveredShade->SetAlpha(covered->BackdropAlpha * (1 - shown));
    }
    modal.GetRect().SetAlpha(Evaluate(Ease::OutCubic, shown));
    if (modal.Transition == Modal::Motion::Pop) {
      // OutBack overshoots, so the scale grows from 0.8 to a little over 1 and settles back.
      modal.GetRect().Emphasis = std::lerp(PopFromScale, 1.0f, Evaluate(Ease::OutBack, shown));
    } else if (modal.Transition == Modal::Motion::Slide) {
      modal.GetRect().SetOffset({0, (Evaluate(Ease::OutCubic, shown) - 1) * SlideDistance});
    }
  };
  const float from = isEntering ? 0 : 1;
  // Sets the first state at once, so that the modal is not seen fully shown before the tween's
  // first step.
  show(from);
  // Linear, because show applies its own easing to each part.
  return Tween::Value(modal, from, 1 - from, TransitionSeconds, show).Eased(Ease::Linear);
}

}  // namespace Hearth::Engine
