/*
 * Finds a puzzle's art and title by its id, and lays a grid of covers over its picture. The covers
 * are made once, in cell order, when the widget is created. Show then sets the picture and each
 * cover from the player's record, so one photo can serve several puzzles in turn.
 */
#include "minigames/view/album/album_photo.h"

#include "engine/core/random.h"
#include "minigames/domain/album/puzzle_services.h"
#include "minigames/view/album/album_piece_item_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using namespace MoneyConstant;

constexpr int PuzzleIdsPerEvent = 100;

}  // namespace

const Sprite* AlbumUtils::GetPicture(int id) {
  const Sprite* picture = Sprites::Find(fmt::format("photos/photo_{}", id));
  if (!picture) Log::Error("Missing photo {}", id);
  return picture;
}

const Sprite* AlbumUtils::GetIcon(int id) {
  // Integer division drops the puzzle's own number: id 1203 belongs to event type 12.
  return SpriteUtils::GetEventButtonIcon(ButtonEventType::EventQuest, id / PuzzleIdsPerEvent);
}

std::string AlbumUtils::GetTitle(int id) { return GetEventTitle(id / PuzzleIdsPerEvent); }

std::string AlbumUtils::GetEventTitle(int eventType) {
  return LocalizationUtils::GetGameUI(fmt::format("Event_quest_title_{}", eventType));
}

void AlbumPhoto::Bind(Binder& bind) { bind(_picture, "picture"); }

void AlbumPhoto::OnCreate() {
  const Vec2 size = _picture->GetRect().GetPlacement().FixedSize;
  const Vec2 step = size / Vec2(PUZZLE_WIDTH, PUZZLE_HEIGHT);
  for (int index = 0; index < PUZZLE_MAX_PIECE; ++index) {
    const auto [row, column] = PlayerPuzzlePiece::AtIndex(index);
    auto& cover = Templates::Instantiate<AlbumPieceItemView>("album_piece_item_view", _picture->GetNode());
    cover.GetRect().SetSize(step);
    // Row 0 is at the top while y grows upward, hence the flip. On a 300 by 300 picture of 3 by 3
    // cells, row 0 and column 0 give (0.5, 2.5) * 100 - 150 = (-100, 100), the centre of the top
    // left cell.
    cover.GetRect().SetOffset((Vec2(column, PUZZLE_HEIGHT - 1 - row) + 0.5f) * step - size / 2.0f);
    _pieces.emplace_back(cover);
  }
}

void AlbumPhoto::Show(int puzzleId, bool isUncovered) {
  _picture->SetSprite(AlbumUtils::GetPicture(puzzleId));
  const auto puzzle = Vode::Money::PuzzleUtils::FindRecord(puzzleId);
  for (int index = 0; index < PUZZLE_MAX_PIECE; ++index) {
    // A puzzle without a record keeps its covers, unless the caller uncovers it.
    const bool isOpen = isUncovered || (puzzle && puzzle->IsPieceOpened(PlayerPuzzlePiece::AtIndex(index)));
    Cover(index).SetActive(!isOpen);
  }
}

}  // namespace Game::Scripts::UI
