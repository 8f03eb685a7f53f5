// The badge beside a discounted price that shows the full one struck through.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

class BoostUpIcon : public Widget {
 public:
  // Shows only while a boost-up runs and the two prices differ.
  void SetupUI(int64_t originCostNumber, int64_t boostUpCostNumber);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _boostUpIcon;
  Ref<Label> _textOrigin;
  Ref<Rect> _transformScratch;
};

}  // namespace Game::Scripts
