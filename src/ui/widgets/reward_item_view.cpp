/*
 * Fills a reward cell and keeps its resource, so that a later tap can name it.
 */
#include "ui/widgets/reward_item_view.h"

#include "ui/view.h"

namespace Game::Scripts {

void RewardItemView::Bind(Binder& bind) {
  ResourceView::Bind(bind);
  bind(_button);
}

void RewardItemView::Init(const Vode::Resource& resource, Vec2 viewport, float textSize) {
  _resource = resource;
  Set(resource, LocalizationUtils::GetCommon("Count_x", resource.resourceNumber));
  _icon->GetRect().SetSize(viewport);
  _amount->SetFontSize(textSize);
  // Init may run again on the same view; without this, one tap would toast once per Init.
  UiExtension::RemoveAllListeners(_button);
  AddListener(_button, this, &RewardItemView::OnClick);
}

void RewardItemView::OnClick() { ToastUtils::Show(LocalizationUtils::GetResourceName(_resource)); }

}  // namespace Game::Scripts
