/*
 * Registers the widget classes of the quest column, the conversation, the diary and the tutorial
 * in a single call, grouped by area.
 */
#include "quests/view/quest_views.h"

#include "engine/ui/ui_components.h"
#include "quests/view/cell_quest_target.h"
#include "quests/view/cell_quest_view.h"
#include "quests/view/diary_cell_view.h"
#include "quests/view/diary_view.h"
#include "quests/view/expand_quest_view.h"
#include "quests/view/modal_conversation.h"
#include "quests/view/scroll_quest_view.h"
#include "quests/view/tutorial/spotlight.h"
#include "quests/view/tutorial/tutorial_hand.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "quests/view/tutorial/tutorial_overlay.h"
#include "quests/view/tutorial/world_tutorial_hand.h"

namespace Game::Scripts {

// Both using directives stand inside the function, so that the names of the two namespaces do not
// spill into the rest of Game::Scripts.
void RegisterQuestViews() {
  using namespace Quest;
  using namespace Tutorial;
  RegisterWidgets<ScrollQuestView, CellQuestView, ExpandQuestView, CellQuestTarget, ModalConversation>();
  RegisterWidgets<DiaryView, DiaryCellView>();
  RegisterWidgets<TutorialManager, TutorialOverlay, Spotlight, TutorialHand, WorldTutorialHand>();
}

}  // namespace Game::Scripts
