/*
 * Draws an avatar or a frame, told apart by id alone: ids from the default frame's upwards are
 * frames.
 */
#include "services/view/profile/cell_avatar_selection.h"

#include "kernel/domain/state/player_auth.h"
#include "ui/view.h"

namespace Game::Scripts {

// The diameter at which sprites are drawn at scale 1; a cell of diameter 100 draws them at 0.5.
constexpr float FramePixels = 200;

void CellAvatarSelection::Read(const Attributes& read) { read(_diameter, "diameter"); }

void CellAvatarSelection::Bind(Binder& bind) {
  bind(avatar, "avatar");
  bind(border, "border");
  bind(button);
  bind(markSelect, "mark");
}

void CellAvatarSelection::SetAvatarOrBorder(int id, bool validateData) {
  const bool isFrame = id >= PlayerAuth::DefaultFrameId;
  avatar->SetActive(!isFrame);
  SpriteUtils::SetAvatarToImage(isFrame ? *border : *avatar, SpriteUtils::GetAvatarSprite(id, validateData),
                                _diameter / FramePixels);
}

void CellAvatarSelection::ShowProfile(int avatarId, int frameId, bool validateData) {
  // The frame goes first, because setting it hides the avatar; the avatar's own call then shows it
  // again.
  SetAvatarOrBorder(frameId, validateData);
  SetAvatarOrBorder(avatarId, validateData);
}

void CellAvatarSelection::SetOnClick(std::function<void()> onClick) {
  GetRect().TakesInput = true;
  UiExtension::RemoveAllListeners(button);
  AddListener(button, this, std::move(onClick));
}

}  // namespace Game::Scripts
