// One pack on sale: its contents and its price, and those of a title, a limit and a countdown that its modal asks for.
#pragma once

#include <functional>

#include "ui/view_fwd.h"

namespace Game::Scripts {

class TextTimerCountdown;

}

namespace Game::Scripts::UI {

class BuyButton;
class ListPurchaseItems;

class PackItemView : public Widget {
 public:
  // `packId` is a base product; what is sold is its variant for the player's segment.
  void Initialize(const std::string& packId);

  // These need a template with the nodes "pack_title", "limit" and "countdown".
  void ShowTitle(std::string title);
  void ShowLimit(int left, int limit);
  void ShowCountdown(DateTime endTime, std::function<void()> onEnded = {});

 private:
  void Bind(Binder& bind) override;

  Ref<BuyButton> buttonBuy;
  Ref<ListPurchaseItems> listPurchaseItems;
  Ref<Image> _picture;
  Ref<Label> _textTitle, _textLimit;
  Ref<TextTimerCountdown> _timer;
};

}  // namespace Game::Scripts::UI
