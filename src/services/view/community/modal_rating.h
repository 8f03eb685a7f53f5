// Asks for a rating: with five stars to choose from when the remote configuration says so, otherwise plainly. Only the
// best rating leads to the store; a lower one gets this modal again, with a word of thanks.
#pragma once

#include <vector>

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class RatingItemView;

class ModalRating : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void ChooseStars(int starNumber);
  Task<> OnClickRate();
  void OnClickLater();

  bool _fakeRateEnabled = false;
  int _starNumber = 0;
  Ref<Button> _buttonLater, _buttonRate;
  Ref<Node> _rate, _message, stars;
  Ref<Label> textPlease;
  std::vector<Ref<RatingItemView>> _items;
};

}  // namespace Game::Scripts
