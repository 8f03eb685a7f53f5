/*
 * Deals two cards of each face, shuffles them and lets the player find the pairs. A face stays in
 * _cardSets until its pair is found, so that list decides which cards still react and when the
 * game is won. _currentCard holds the first card of an unfinished pair.
 */
#include "minigames/view/games/modal_game_match_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "minigames/view/games/match_card_item_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

constexpr int FirstFace = 31001001, FaceCount = 10;
constexpr float TurnSeconds = 0.5f;

// Of the squarest grid that the cards fill.
int ColumnsFor(int cards) {
  // Starts at the rounded-up square root and steps down to a divisor: 20 cards give 5, hence 4
  // rows, while 7 cards try 3 and 2 and end at 1. Needs at least one card, as zero would divide by
  // zero.
  int columns = CeilToInt(std::sqrt(static_cast<float>(cards)));
  while (cards % columns != 0) --columns;
  return columns;
}

}  // namespace

void MatchCardItemView::Bind(Binder& bind) {
  bind(_imageItem, "icon");
  bind(_rectFront, "front");
  bind(_rectBehind, "behind");
  bind(_button);
}

void MatchCardItemView::Setup(int cardId, Callback onSelect) {
  CardId = cardId;
  GetNode().Name = fmt::format("card_{}", cardId);
  // Zero width hides the front, so the card starts face down.
  _rectFront->SetLocalScale(Vec2(0, 1));
  _imageItem->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, cardId, true));
  AddListener(_button, this, std::move(onSelect));
}

void MatchCardItemView::Turn(bool isFaceUp) {
  _turn.Kill();
  _turn = Tween::Sequence(*this)
              .Then(Tween::Scale(*_rectFront, Vec2(isFaceUp ? 1 : 0, 1), TurnSeconds))
              .Join(Tween::Scale(*_rectBehind, Vec2(isFaceUp ? 0 : 1, 1), TurnSeconds));
}

void ModalGameMatchCard::Bind(Binder& bind) { bind(_gridLayout, "cards"); }

void ModalGameMatchCard::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  for (int face = 0; face < FaceCount; ++face) _cardSets.push_back(FirstFace + face);
  GenLevel();
}

void ModalGameMatchCard::GenLevel() {
  std::vector<int> cards = _cardSets;
  cards.insert(cards.end(), _cardSets.begin(), _cardSets.end());
  Random::Shuffle(cards);
  _gridLayout->EditPlacement().Columns = ColumnsFor(static_cast<int>(cards.size()));
  for (const int cardId : cards) {
    const Ref<MatchCardItemView> card =
        Templates::Instantiate<MatchCardItemView>("match_card_item_view", _gridLayout->GetNode());
    card->Setup(cardId, [this, card] { SelectCard(*card); });
    _itemViews.push_back(card);
  }
}

void ModalGameMatchCard::SelectCard(MatchCardItemView& card) {
  // Compares the widget and not the face, because the partner card has the same CardId and must
  // get through.
  if (!IsOpen(card.CardId) || _currentCard.Get() == &card) return;
  card.OnFaceUp();
  // The first card is held. The second empties the hold in the same step that compares the faces,
  // so the next tap starts a new pair whether or not they matched.
  if (!_currentCard) {
    _currentCard = card;
  } else if (std::exchange(_currentCard, {})->CardId == card.CardId) {
    std::erase(_cardSets, card.CardId);
    if (IsWin()) Close().Forget();
  } else {
    // Waits until the second card has finished turning. The player may have opened a new first
    // card by then, so the held one is left face up.
    After(TurnSeconds, [this] {
      for (const auto& view : _itemViews) {
        if (IsOpen(view->CardId) && view.Get() != _currentCard.Get()) view->OnFaceDown();
      }
    });
  }
}

bool ModalGameMatchCard::IsOpen(int cardId) const { return std::ranges::count(_cardSets, cardId) > 0; }

}  // namespace Game::Scripts::UI
