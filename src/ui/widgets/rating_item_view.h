// The star of a rating.
#pragma once

#include <algorithm>
#include "ui/view_fwd.h"

namespace Game::Scripts {

// One star, which holds its place in the row and a highlight that is switched separately.
class RatingItemView : public Widget {
 public:
  static constexpr int LastStar = 4;

  int StarIndex() const { return _starIndex; }
  // Out-of-range indices are pulled in: 7 becomes 4 and -1 becomes 0.
  void SetStarIndex(int index) { _starIndex = std::clamp(index, 0, LastStar); }
  void SetActiveHighLight(bool status) { _highLight->SetActive(status); }

 private:
  void Bind(Binder& bind) override;

  int _starIndex = 0;
  Ref<Node> _highLight;
};

}  // namespace Game::Scripts
