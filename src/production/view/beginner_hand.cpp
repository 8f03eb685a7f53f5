#include "production/view/beginner_hand.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "quests/view/tutorial/tutorial_event.h"

namespace Game::Scripts::BeginnerHand {

bool IsBeginner(int lastLevel) { return Player::Money().Level <= lastLevel; }

// A hint that is showing would keep the new one out.
void PointAt(Rect* target) {
  VodeMessenger::Publish(Signals::DisableHandAfterTutorial, false);
  if (target) VodeMessenger::Publish(Signals::ShowHandAfterTutorial, target);
}

void Drag(Rect& from, Rect& to) {
  Hide();
  VodeMessenger::Publish(Signals::ShowDragHandAfterTutorial, {from, to});
}

}  // namespace Game::Scripts::BeginnerHand
