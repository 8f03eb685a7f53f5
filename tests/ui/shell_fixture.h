// A logged-in player under the interface's root, with no screen and no island in view.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "shell/view_registry.h"
#include "support/game_fixture.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts {

class ShellFixture : public Hearth::Testing::GameFixture {
 protected:
  // Tests give positions in pixels of this 1920 by 1080 screen. A derived SetUp must call this one
  // before it adds templates, whose views are registered here.
  void SetUp() override {
    GameFixture::SetUp();
    Screen::SetPixelSize(1920, 1080);
    RegisterViews();
  }

  static UiManager& Ui() { return UiManager::Instance(); }
  // The node stays under the root until the test destroys it, and its labels count in Texts()
  // while active.
  static Node& Add(std::string_view address) { return Templates::Instantiate(address, Ui().Root().GetNode()); }
  static Node& Find(std::string_view path) { return *Ref(Ui().GetNode().Find(path)); }

  // Long enough for a transition.
  static void Settle() { Scene::Run(0.25); }

  // Aims at the node's centre on the screen, not at the node itself. Both events are only queued;
  // the run in Settle lets them take effect.
  static void Tap(Node& node) {
    const Vec2 point = node.Get<Rect>()->ScreenBounds().Center();
    Input::Queue(PointerEvent{PointerPhase::Down, point});
    Input::Queue(PointerEvent{PointerPhase::Up, point});
    Settle();
  }
  static void Tap(std::string_view path) { Tap(Find(path)); }

  static void PressBack() {
    Input::Queue(Key::Back);
    Settle();
  }

  // Of the active labels.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // Searches the whole interface, so labels left by earlier steps appear too.
    for (const Label* label : Ui().GetNode().GetAllInChildren<Label>()) {
      if (label->IsActiveAndEnabled()) texts.push_back(label->Text());
    }
    return texts;
  }
};

}  // namespace Game::Scripts
