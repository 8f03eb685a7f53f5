// The "-150" that rises from something that has just been bought on the island.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::Buildings {

class SpendMoneyView : public Component {
 public:
  static constexpr char Address[] = "spend_money";

  // It stays in the island's pool, so it outlives what was bought.
  static void Show(const Resource& cost, Vec2 worldPosition);

  void Active(int64_t amount);
  void Hide();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textAmount;
  Ref<Image> _icon;
  Tween _anim;
};

}  // namespace Game::Scripts::Buildings
