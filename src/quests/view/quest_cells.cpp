
/*
 * Fills and animates two kinds of cell: that of a quest in the column and that of a single target
 * in the opened frame. A quest's cell is prepared with its button scaled to zero, given its data,
 * and then shown or hidden by a sequence that moves height and button one after the other. A
 * target's cell offers either a tap to find the target or a tick. Both kinds take a target's
 * picture from the same helper, which has a fallback.
 */
#include "quests/view/cell_quest_target.h"
#include "quests/view/cell_quest_view.h"
#include "ui/view.h"

namespace Game::Scripts::Quest {

namespace {

constexpr float CELL_TWEEN_TIME = 0.2f;
constexpr float CELL_SIZE = 170;
constexpr float TickDelay = 0.5f;
constexpr float TickSeconds = 0.3f;

// Null for a missing or an empty conversation; SetData then leaves the small portrait hidden.
const Sprite* FirstSpeakerOf(int questId) {
  const auto* conversation = VodeLoader::GetCsv<Csv::ConversationData>().data.Find(questId);
  if (!conversation || conversation->dialogs.empty()) return nullptr;
  return SpriteUtils::GetCharacterAvatarSprite(conversation->dialogs.front().characterId);
}

// A level has no picture of its own.
const Sprite* IconOf(int questType, const Csv::QuestData::EntryTarget& target) {
  const Sprite* icon = SpriteUtils::GetSpriteQuestTarget(questType, target);
  return icon ? icon : SpriteUtils::GetResourceSprite(ResourceType::MONEY, MoneyType::PLAYER_EXP);
}

}  // namespace

void CellQuestView::Bind(Binder& bind) {
  bind(_button, "button");
  bind(_iconQuest, "icon");
  bind(_iconQuestSmall, "speaker/portrait");
  bind(_frameQuestSmall, "speaker");
  bind(_iconTalk, "talk");
}

// Resets a pooled cell, which Hide leaves with a height of 0. The full height is set at once, so
// the scroll that comes before Show already finds the cell's place. On such a cell the resize in
// Show runs from 170 to 170, and what is seen is the button growing.
void CellQuestView::Prepare() {
  _button->GetNode().SetLocalScale(0);
  GetRect().SetHeight(CELL_SIZE);
}

void CellQuestView::SetData(const BaseQuest& baseQuest, const Csv::QuestData::Entry& questData, Callback onClick) {
  GetNode().Name = fmt::format("quest_{}", questData.questId);
  // A cell that is reused still carries its former listener, and without this one tap would call
  // both.
  UiExtension::RemoveAllListeners(_button);
  AddListener(_button, this, std::move(onClick));

  const bool wantsToTalk = baseQuest.State == Vode::Quest::QuestState::CONVERSATION_NOT_SEEN;
  const Sprite* portrait = FirstSpeakerOf(questData.questId);
  _iconTalk->SetActive(wantsToTalk);
  _frameQuestSmall->SetActive(portrait && !wantsToTalk);
  _iconQuestSmall->SetSprite(portrait);
  // The first target is read only when the quest does not want to talk, so such a quest must have
  // at least one.
  _iconQuest->SetSprite(wantsToTalk ? portrait : IconOf(questData.questType, questData.targets.front()));
}

Tween CellQuestView::ResizeTo(float height) {
  Rect& rect = GetRect();
  return Tween::To(
      rect, [&rect] { return rect.Size().y; }, [&rect](float h) { rect.SetHeight(h); }, height, CELL_TWEEN_TIME);
}

// While either sequence plays, Show and Hide return at once and do not wait for its end.
Task<> CellQuestView::Show() {
  if (_sequence.IsPlaying()) co_return;
  _sequence =
      Tween::Sequence(*this).Then(ResizeTo(CELL_SIZE)).Then(Tween::Scale(_button->GetNode(), 1, CELL_TWEEN_TIME));
  co_await _sequence;
}

// The reverse order of Show: the button is gone before the gap in the column closes.
Task<> CellQuestView::Hide() {
  if (_sequence.IsPlaying()) co_return;
  _sequence = Tween::Sequence(*this).Then(Tween::Scale(_button->GetNode(), 0, CELL_TWEEN_TIME)).Then(ResizeTo(0));
  co_await _sequence;
}

void CellQuestTarget::Bind(Binder& bind) {
  bind(_buttonFind);
  bind(_iconTarget, "icon");
  bind(_textTargetNumber, "amount");
  bind(_tickDone, "tick");
  bind(_iconGlass, "glass");
}

void CellQuestTarget::SetData(int questType, const Csv::QuestData::EntryTarget& entryTarget, int64_t current,
                              Callback onClick) {
  const int required = entryTarget.targetNumber;
  IsDone = current >= required;
  Current = current;
  _iconTarget->SetSprite(IconOf(questType, entryTarget));
  // A required number of 1 shows no count, since glass and tick already tell it; from 2 on the
  // text appears.
  _textTargetNumber->SetText(required > 1 ? TextUtils::GetTextQuantityOverRequire(current, required) : "");
  _iconGlass->SetActive(!IsDone);
  _tickDone->SetActive(IsDone);
  UiExtension::RemoveAllListeners(_buttonFind);
  // A finished target gets no listener, so a tap on it does nothing.
  IsDone ? ShowOffDone() : AddListener(_buttonFind, this, std::move(onClick));
}

void CellQuestTarget::ShowOffDone() {
  // Set at once, because the tween waits half a second and the tick would stand there in full size
  // until then.
  _tickDone->SetLocalScale(0);
  Tween::Scale(*_tickDone, 1, TickSeconds).Eased(Ease::InBounce).After(TickDelay);
}

}  // namespace Game::Scripts::Quest
