// A resource as an icon and an amount.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// The kit's price and item cell. Children: "icon" and "amount".
class ResourceView : public Widget {
 public:
  void Set(const Resource& resource) { Set(resource, std::to_string(resource.resourceNumber)); }
  // With an amount such as TextUtils makes.
  void Set(const Resource& resource, std::string amount);

 protected:
  void Bind(Binder& bind) override;

  Ref<Image> _icon;
  Ref<Label> _amount;
};

}  // namespace Game::Scripts
