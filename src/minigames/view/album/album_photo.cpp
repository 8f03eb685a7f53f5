#include "minigames/view/album/album_photo.h"

#include "engine/core/random.h"
#include "minigames/domain/album/puzzle_services.h"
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
  return SpriteUtils::GetEventButtonIcon(ButtonEventType::EventQuest, id / PuzzleIdsPerEvent);
}

std::string AlbumUtils::GetTitle(int id) { return GetEventTitle(id / PuzzleIdsPerEvent); }

std::string AlbumUtils::GetEventTitle(int eventType) {
  return LocalizationUtils::GetGameUI(fmt::format("Event_quest_title_{}", eventType));
}

Tween AlbumPieceItemView::FallDown() {
  constexpr float Seconds = 1.5f, SwellSeconds = 0.5f, Drop = 1000;
  const float side = Random::Range(0, 2) == 0 ? -1 : 1;
  const auto angle = static_cast<float>(Random::Range(90, 180));
  const float reach = side * Random::Range(100.0f, 200.0f);
  const float hop = Random::Range(50.0f, 100.0f);
  const float drift = Random::Range(1.5f, 2.0f);

  Node& node = GetNode();
  node.SetAsLastSibling();
  const Vec2 start = node.LocalPosition();
  const std::vector path{start + Vec2(reach / 2, hop), start + Vec2(reach, 0), start + Vec2(reach * drift, -Drop)};
  Tween::Sequence(*this)
      .Then(Tween::Scale(node, 1.25f, SwellSeconds))
      .Then(Tween::Scale(node, 0.75f, Seconds - SwellSeconds));
  return Tween::Sequence(*this)
      .Then(Tween::Path(node, path, Seconds).Eased(Ease::InQuad))
      .Join(Tween::Rotate(node, -side * angle, Seconds).Eased(Ease::OutQuad))
      .Call([this] { SetActive(false); });
}

void AlbumPhoto::Bind(Binder& bind) { bind(_picture, "picture"); }

void AlbumPhoto::OnCreate() {
  const Vec2 size = _picture->GetRect().GetPlacement().FixedSize;
  const Vec2 step = size / Vec2(PUZZLE_WIDTH, PUZZLE_HEIGHT);
  for (int index = 0; index < PUZZLE_MAX_PIECE; ++index) {
    const auto [row, column] = PlayerPuzzlePiece::AtIndex(index);
    auto& cover = Templates::Instantiate<AlbumPieceItemView>("album_piece_item_view", _picture->GetNode());
    cover.GetRect().SetSize(step);
    cover.GetRect().SetOffset((Vec2(column, PUZZLE_HEIGHT - 1 - row) + 0.5f) * step - size / 2.0f);
    _pieces.emplace_back(cover);
  }
}

void AlbumPhoto::Show(int puzzleId, bool isUncovered) {
  _picture->SetSprite(AlbumUtils::GetPicture(puzzleId));
  const auto puzzle = Vode::Money::PuzzleUtils::FindRecord(puzzleId);
  for (int index = 0; index < PUZZLE_MAX_PIECE; ++index) {
    const bool isOpen = isUncovered || (puzzle && puzzle->IsPieceOpened(PlayerPuzzlePiece::AtIndex(index)));
    Cover(index).SetActive(!isOpen);
  }
}

}  // namespace Game::Scripts::UI
