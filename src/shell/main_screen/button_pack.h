// One button of the strip for the offers on sale.
#pragma once

#include <string>
#include "shell/main_screen/button_cell_view.h"

namespace Game::Scripts::UI {

struct ButtonPackData : ButtonData {
  // A product id, or a selection pack's key.
  std::string PackId;
  bool isHasTime = false;
};

class ButtonPack : public ButtonCellView {
 public:
  static constexpr char Address[] = "element_button_pack";

  // An offer whose end is unknown shows no timer.
  void SetupData(const ButtonPackData& data);
  const ButtonPackData& Data() const { return _data; }

 private:
  void Bind(Binder& bind) override;
  void OnEndTime() override;

  Ref<Node> _bgTimer;
  ButtonPackData _data;
};

}  // namespace Game::Scripts::UI
