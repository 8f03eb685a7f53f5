// The end of a board's day or of a merchant's visit closes its modal.
#pragma once

namespace Hearth::Engine {
class Modal;
}

namespace Game::Scripts {

// A question about one of the orders that is open over the modal, if there is one. It goes first: answered afterwards,
// it would act on whatever order has taken that slot since, at that order's price.
Hearth::Engine::Modal* QuestionAbove();

}  // namespace Game::Scripts
