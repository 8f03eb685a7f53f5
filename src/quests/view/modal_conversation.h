// Tells a quest's story a line at a time. Its argument is the quest's id.
#pragma once

#include <span>

#include "gamedata/tables/quest_tables.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::Quest {

class ModalConversation : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPushEnter() override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;
  void DidPopExit() override;

 private:
  void OnDestroy() override;
  void HoldListeners(bool isHeld);
  void Bind(Binder& bind) override;
  void ShowConversation();
  void OnClickContinue();
  void EnableButtonSkip();
  void ShowDebugConversation();

  Ref<Node> bgConversation;
  Ref<Label> textConversation, textSpeaker, textDebug;
  Ref<Image> leftChar, rightChar;
  Ref<Button> buttonContinue, buttonSkip;
  std::span<const Csv::ConversationData::EntryDialog> _dialogs;
  size_t _index = 0;
  // The side changes whenever the speaker does.
  bool _left = true;
  int _questId = 0;
  bool _holdsListeners = false;
};

}  // namespace Game::Scripts::Quest
