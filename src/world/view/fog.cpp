#include "world/view/fog.h"

#include <functional>

#include "engine/scene/binder.h"
#include "engine/tilemap/cell_bounds.h"
#include "engine/tween/tween.h"
#include "world/domain/current_island.h"
#include "world/view/layer_extension.h"
#include "world/view/map_generator.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Obstacles {
namespace {

constexpr float FadeSeconds = 0.5f;

constexpr Color ShadedCloud = Color::Rgb(0xdce6f8);

constexpr CellBounds Neighbourhood{{-1, -1}, {3, 3}};

// The largest scale of a cloud's picture.
constexpr float LargestCloud = 1.75f;

// Evenly spread, and large enough to cover a bank of fog between them.
bool IsBillow(Cell cell) { return cell.x % 2 == 0 && cell.y % 2 == 0; }

// The billows give the edge of a bank its bulges. Where the bank ends in a straight row across the screen, along which
// x + y or x - y stays the same, its small clouds all end on one line, and the billows, whose cells are even, miss an
// odd row. So inside such a stretch every other cloud billows, that of an even x, which on an even row is one already.
bool BillowsAtStraightEdge(Cell cell, const std::function<bool(Cell)>& isFogged) {
  for (const Cell outX : {Cell{1, 0}, Cell{-1, 0}}) {
    for (const Cell outY : {Cell{0, 1}, Cell{0, -1}}) {
      const auto facesOut = [&](Cell at) { return isFogged(at) && !isFogged(at + outX) && !isFogged(at + outY); };
      const Cell along = outX - outY;
      if (facesOut(cell) && facesOut(cell + along) && facesOut(cell - along)) return cell.x % 2 == 0;
    }
  }
  return false;
}

// Each cell's cloud has a look of its own, always the same, so that a bank of fog does not show the grid. In the upper
// layer a few billow out over their neighbours.
struct Cloud {
  Cloud(Cell cell, bool isBillow) {
    const size_t bits = std::hash<Cell>()(cell) * 0x9e3779b97f4a7c15 >> 32;
    const auto share = [bits](int shift) { return static_cast<float>(bits >> shift & 15) / 15; };
    Size = isBillow ? LargestCloud - 0.25f + 0.25f * share(8) : 1 + 0.15f * share(8);
    Tint = Color::Lerp(Color::White(), ShadedCloud, isBillow ? 0.7f * share(12) : 0.5f + 0.5f * share(12));
    Shift = Vec2(share(16) - 0.5f, 0) * 0.3f;
    Forward = isBillow ? 1.5f * share(20) : 0;
  }

  float Size;
  Color Tint;
  Vec2 Shift;
  // World units by which it is sorted as if it stood lower.
  float Forward;
};

}  // namespace

void Fog::Bind(Binder& bind) { bind(_sprite); }

void Fog::Initialize(int id, Cell cell, Vec2 worldPosition, bool isTop) {
  Id = id;
  TileMapPos = cell;
  _isTop = isTop;
  // The bank as the island holds it when it is opened; a cloud keeps its look as the bank lifts around it.
  const auto isInBank = [bank = Map::CurrentIsland::State()](Cell at) { return bank->FogOnTop.contains(at); };
  const Cloud cloud(cell, isTop && (IsBillow(cell) || BillowsAtStraightEdge(cell, isInBank)));
  _sprite->SetColor(cloud.Tint);
  _sprite->ShowOnly(std::nullopt);
  GetNode().SetPosition(worldPosition + cloud.Shift);
  GetNode().SetLocalScale(cloud.Size);
  LayerExtension::SetFogLayer(*_sprite, isTop, worldPosition.y - cloud.Forward);
  SetActive(true);
}

// Inside a bank the small clouds would only paint the same pixels again.
bool Fog::IsShown() const {
  if (!_isTop || IsBillow(TileMapPos)) return true;
  const auto& bank = MapManager::Instance()->FogsOnTop.GetAllObjects();
  return !std::ranges::all_of(Neighbourhood.Cells(), [&](Cell step) { return bank.contains(TileMapPos + step); });
}

// The upper layer is drawn after all that stands on the ground, and within a layer the lower on the screen the later;
// of two at the same height either may be first.
bool Fog::IsDrawnOver(const Fog& other) const {
  return _isTop != other._isTop ? _isTop : _sprite->SortingOrder() > other._sprite->SortingOrder();
}

PlacedPicture Fog::Placed() const {
  return {_sprite->GetSprite(), GetNode().Position(), GetNode().WorldTransform().X.x};
}

std::vector<Ref<Fog>> Fog::Near() const {
  // Two clouds overlap only where their boxes, at most the largest cloud's, do: within twice its reach each way,
  // which in cells is a diamond, x - y across and x + y up the screen.
  const Bounds largest = _sprite->GetSprite()->WorldBounds();
  const Vec2 reach = 2 * LargestCloud * glm::max(glm::abs(largest.Min), glm::abs(largest.Max)) / (CellSize / 2.0f);
  // A cell more each way for the shift of a cloud off its cell.
  const int across = static_cast<int>(reach.x) + 1, up = static_cast<int>(reach.y) + 1, box = (across + up) / 2 + 1;
  const auto map = MapManager::Instance();
  std::vector<Ref<Fog>> near;
  for (int y = -box; y <= box; ++y) {
    for (int x = -box; x <= box; ++x) {
      if (std::abs(x - y) > across || std::abs(x + y) > up) continue;
      for (const auto* bank : {&map->FogsOnTop, &map->FogsInBetween}) {
        if (auto fog = bank->GetObject(TileMapPos + Cell(x, y)); fog && fog.Get() != this)
          near.push_back(std::move(fog));
      }
    }
  }
  return near;
}

void Fog::Trim() {
  if (!_sprite->GetSprite()) return;
  std::vector<PlacedPicture> over;
  for (const auto& fog : Near()) {
    if (fog->IsDrawnOver(*this) && fog->IsShown()) over.push_back(fog->Placed());
  }
  _sprite->ShowOnly(UncoveredParts(Placed(), over));
}

void Fog::OnStart() {
  const bool isShown = IsShown();
  _sprite->SetEnabled(isShown);
  if (!isShown) return;
  Trim();
  if (_isTop) MapManager::Instance()->FogCover.Add(Placed());
}

// What it hid is drawn again, and as it fades it is drawn whole, since it no longer hides anything.
void Fog::RemoveInMap() {
  const auto map = MapManager::Instance();
  const std::vector<Ref<Fog>> near = Near();
  (_isTop ? map->FogsOnTop : map->FogsInBetween).RemoveObject(TileMapPos);
  _sprite->ShowOnly(std::nullopt);
  const Bounds box = Placed().Box();
  // Its core no longer covers what is under it; the cores around it still cover what they did, and more of them show.
  if (_isTop) map->FogCover.Uncover(box);
  for (const auto& fog : near) {
    const bool isShown = fog->IsShown();
    fog->_sprite->SetEnabled(isShown);
    if (!isShown) continue;
    if (fog->Placed().Box().Overlaps(box)) fog->Trim();
    if (_isTop && fog->_isTop) map->FogCover.Add(fog->Placed());
  }
  Tween::Value(*this, 1, 0, FadeSeconds, [this](float alpha) {
    _sprite->SetColor(_sprite->GetColor().WithAlpha(alpha));
  }).OnComplete([this, map] { map->mapGenerator->Return(Id, GetNode()); });
}

}  // namespace Game::Scripts::Obstacles

namespace Game::Scripts::Manager {

constexpr double SecondsBetweenTiles = 0.05;

Task<> MapFogManager::StartFogOpen(Cell root) {
  if (!_queueFogOpen.contains(root)) co_return;
  _allowFogOpenDict.insert(root);
  // Looked up anew after each wait, since another reveal or a voyage may have emptied it.
  for (auto queue = _queueFogOpen.find(root); queue != _queueFogOpen.end(); queue = _queueFogOpen.find(root)) {
    if (queue->second.empty()) {
      _queueFogOpen.erase(queue);
      break;
    }
    RemoveFogInMap(queue->second.front());
    queue->second.pop_front();
    co_await Delay(SecondsBetweenTiles);
  }
}

void MapFogManager::OnOpenFogInMap(const Map::FogOpenOutbound& outbound) {
  if (!outbound.IsSuccess()) return;
  if (_allowFogOpenDict.contains(outbound.ObstaclePosition)) {
    RemoveFogInMap(outbound.FogOpenPosition);
  } else if (const auto queue = _queueFogOpen.find(outbound.ObstaclePosition); queue != _queueFogOpen.end()) {
    queue->second.push_back(outbound.FogOpenPosition);
  }
}

void MapFogManager::RemoveFogInMap(Cell fogPos) {
  const auto map = MapManager::Instance();
  if (!map) return;
  for (const auto& fog : {map->FogsOnTop.GetObject(fogPos), map->FogsInBetween.GetObject(fogPos)}) {
    if (fog) fog->RemoveInMap();
  }
}

void MapFogManager::OnDestroy() {
  _allowFogOpenDict.clear();
  _queueFogOpen.clear();
}

}  // namespace Game::Scripts::Manager
