// A reward as an icon and an amount, which names itself when tapped.
#pragma once

#include "ui/widgets/resource_view.h"

namespace Game::Scripts {

// A tap toasts the resource's name.
class RewardItemView : public ResourceView {
 public:
  static constexpr char Address[] = "reward_item_view";

  void Init(const Vode::Resource& resource, Vec2 viewport = Vec2(100), float textSize = 36);
  const Vode::Resource& Resource() const { return _resource; }
  Vec2 GetSize() const { return GetRect().Size(); }
  Vec2 Position() const { return GetRect().ScreenBounds().Center(); }

  virtual void OnClick();

 protected:
  void Bind(Binder& bind) override;

 private:
  Vode::Resource _resource;
  Ref<Button> _button;
};

}  // namespace Game::Scripts
