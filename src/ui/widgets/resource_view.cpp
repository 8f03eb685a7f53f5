/*
 * Fills the cell with the resource's sprite and a ready-made amount text, which is moved into the
 * label.
 */
#include "ui/widgets/resource_view.h"

#include "ui/view.h"

namespace Game::Scripts {

void ResourceView::Bind(Binder& bind) {
  bind(_icon, "icon");
  bind(_amount, "amount");
}

void ResourceView::Set(const Resource& resource, std::string amount) {
  _icon->SetSprite(SpriteUtils::GetResourceSprite(resource));
  _amount->SetText(std::move(amount));
}

}  // namespace Game::Scripts
