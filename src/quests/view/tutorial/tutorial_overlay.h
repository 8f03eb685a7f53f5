// The tutorial's tools: a sheet that stops every touch, the buttons that can be lifted above it, the two hands and the
// two spotlights.
#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"
#include "quests/view/tutorial/spotlight.h"
#include "ui/view_fwd.h"

namespace Hearth::Engine {
class Dimmer;
}

namespace Game::Scripts::Tutorial {

class TutorialHand;
class WorldTutorialHand;

class TutorialOverlay : public Widget {
 public:
  void DefineButton(const std::string& key, Rect& button) { _defineButtons[key] = button; }
  // Null when there is none, or it has been destroyed.
  Rect* FindButton(const std::string& key) const;

  // These three lift a button and show the hand on it. They log a key that no view has defined.
  void SetButtonAvailable(const std::string& buttonKey, bool isUp, bool disableMask = true);
  void SetupDragTutorial(const std::string& buttonKeyStart, const std::string& buttonKeyEnd);
  Task<> FocusToButton(std::string buttonKey, bool isUp);
  void RemoveButtonAvailable(const std::string& buttonKey);
  void RemoveAllButtonsAvailable();

  // While it is down, the menu and the settings stay within reach.
  void EnableBlockCanvas(bool status);
  void HandleShowSettingOrLevelUp(bool isShown);

  void DragAtRectTransform(Rect& start, Rect& end);
  void PointAtTransform(Node& target, Vec2 offset = Vec2(0), bool disableMask = true);
  // Leaves the map hand on the target.
  Task<> FocusToObstacle(Ref<Node> target);
  void ShowWorldHand(bool isShown);
  void DisableWorldMask();
  void DisableHand(bool disableMask = true, bool disableWorldMask = true);

 private:
  void Bind(Binder& bind) override;
  Rect* RequireButton(const std::string& key) const;
  void Lift(const std::string& key, Rect& button, int rank);
  void EnableClickSetting(bool enable);

  std::map<std::string, Ref<Rect>> _defineButtons, _liftedButtons;
  Ref<TutorialHand> _hand;
  Ref<WorldTutorialHand> _worldHand;
  Ref<Rect> _blockCanvas;
  Ref<Spotlight> _blackMask, _worldBlackMask;
  Tween _focusAnimation;
  // A modal that may interrupt the tutorial is open.
  bool _isHaveModal = false;
};

}  // namespace Game::Scripts::Tutorial
