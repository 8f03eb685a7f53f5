/*
 * Plays one quest's dialogue as a modal: each press of continue shows the next line, and the press
 * after the last one closes it. Entering tells the domain that the conversation is open, and the
 * end of the pop publishes the quest's id for the quest list. In between, the modal keeps the
 * listeners of the world's characters on hold. The row of the conversation table is read once in
 * Initialize, and _index walks through it.
 */
#include "quests/view/modal_conversation.h"

#include "kernel/domain/game_config.h"
#include "quests/domain/messages.h"
#include "quests/view/quest_util.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "world/view/characters/character.h"

namespace Game::Scripts::Quest {

namespace {

constexpr double SkipDelay = 3;
constexpr float SpeakerPlateX = 330;

}  // namespace

void ModalConversation::Bind(Binder& bind) {
  bind(bgConversation, "bubble");
  bind(textConversation, "line");
  bind(textSpeaker, "speaker/name");
  bind(textDebug, "debug");
  bind(leftChar, "left_character");
  bind(rightChar, "right_character");
  bind(buttonContinue, "button_continue");
  bind(buttonSkip, "button_skip");
}

void ModalConversation::Initialize(const Arguments& args) {
  _questId = args.Get<int>(0);
  _hidesPlayerInfo = true;
  // A quest without a row leaves the span empty, and DidPushEnter then closes the modal. The span
  // views the table's own row, so the table has to outlive the modal.
  if (const auto* row = VodeLoader::GetCsv<Csv::ConversationData>().data.Find(_questId)) _dialogs = row->dialogs;
  AddListener(buttonContinue, this, &ModalConversation::OnClickContinue);
  AddListener(buttonSkip, this, [this] { Close(); });
  _subscriptions.On(Signals::CloseModalForAutoPlay, [this](bool isClose) {
    if (isClose) Close().Forget();
  });
}

void ModalConversation::WillPushEnter() {
  VodeMessenger::PublishInbound(Vode::Quest::QuestConversationOpenInbound{.QuestId = _questId});
  GameModal::WillPushEnter();
  HoldListeners(true);
  if (!_dialogs.empty()) ShowConversation();
  // This delay or the first press of continue switches the button on, whichever comes first.
  After(SkipDelay, [this] { EnableButtonSkip(); });
  if (Singleton::Of<GameConfig>().isDevelopment) ShowDebugConversation();
}

// The container takes no pop until the push is over.
void ModalConversation::DidPushEnter() {
  if (_dialogs.empty()) After(0, [this] { Close(); });
}

void ModalConversation::WillPopExit(const Arguments& popArgs) {
  HoldListeners(false);
  GameModal::WillPopExit(popArgs);
}

// Covers a modal that is destroyed without a pop. After a regular pop the flag is already false
// and nothing more is sent.
void ModalConversation::OnDestroy() {
  HoldListeners(false);
  GameModal::OnDestroy();
}

// Forwards changes alone: exchange yields the former flag, so a release in the pop and another on
// destruction reach Character once.
void ModalConversation::HoldListeners(bool isHeld) {
  if (std::exchange(_holdsListeners, isHeld) != isHeld) Character::Character::HoldListeners(isHeld);
}

// Here, so that the quest list hears of it however the modal was closed.
void ModalConversation::DidPopExit() { VodeMessenger::Publish(Signals::FinishConversation, _questId); }

// Needs _index to be below the size of _dialogs, which both callers check. A missing portrait
// hides both pictures, yet the text is still shown.
void ModalConversation::ShowConversation() {
  const auto& line = _dialogs[_index];
  const Sprite* portrait = SpriteUtils::GetCharacterEmotion(line.characterId, line.emotion);
  if (!portrait) Log::Error("Emotion Error in Quest = {}", _questId);
  (_left ? leftChar : rightChar)->SetSprite(portrait);
  leftChar->SetActive(portrait && _left);
  rightChar->SetActive(portrait && !_left);

  // On the left side is 1, and the name plate goes to x = -330. On the right side is -1, which
  // mirrors the bubble and puts the plate at 330.
  const float side = _left ? 1 : -1;
  bgConversation->SetLocalScale(Vec2(side, 1));
  Rect& plate = *textSpeaker->GetNode().Parent()->Get<Rect>();
  plate.SetOffset({-side * SpeakerPlateX, plate.Offset().y});
  textSpeaker->SetText(LocalizationUtils::GetCharacterName(line.characterId));
  textConversation->SetText(LocalizationUtils::GetConversation(line.localizeKey));
  AudioManager::Current().PlaySfx(Sfx::Talk);
}

void ModalConversation::OnClickContinue() {
  EnableButtonSkip();
  // With three lines, presses at index 0 and 1 go on and the press at 2 closes. Adding to the
  // index, instead of subtracting from the unsigned size, also holds for an empty span.
  if (_index + 1 >= _dialogs.size()) return Close().Forget();
  ++_index;
  // Speakers A, A, B, C stand left, left, right, left: a third speaker takes the side that the
  // previous one did not have.
  if (_dialogs[_index].characterId != _dialogs[_index - 1].characterId) _left = !_left;
  ShowConversation();
}

void ModalConversation::EnableButtonSkip() { buttonSkip->SetActive(true); }

void ModalConversation::ShowDebugConversation() {
  const auto* row = VodeLoader::GetCsv<Csv::QuestData>().data.Find(_questId);
  textDebug->SetText(fmt::format("{}\n{}", _questId, row ? QuestUtil::GetQuestName(*row) : ""));
  ClipboardUtils::CopyToClipboard(std::to_string(_questId));
}

}  // namespace Game::Scripts::Quest
