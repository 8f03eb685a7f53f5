// An avatar, a frame, or the one inside the other: in the chooser's lists, on the main screen and in rankings.
#pragma once

#include <functional>

#include "engine/ui/recycling_list.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// Attribute: diameter, which its template takes from `size`.
class CellAvatarSelection : public ListCell {
 public:
  static constexpr char Address[] = "cell_avatar_selection";

  // With `validateData`, one that the player may not use shows as locked. A frame hides the avatar.
  void SetAvatarOrBorder(int id, bool validateData);
  void ShowProfile(int avatarId, int frameId, bool validateData = false);
  void SetSelectState(bool isSelected) { markSelect->SetActive(isSelected); }
  // In place of any earlier action. Until it has one, touches pass through it.
  void SetOnClick(std::function<void()> onClick);

 private:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

  float _diameter = 0;
  Ref<Image> avatar, border;
  Ref<Button> button;
  Ref<Node> markSelect;
};

}  // namespace Game::Scripts
