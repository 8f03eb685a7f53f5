#include "ui/overlays/resource_info_frame.h"

#include "engine/render/view.h"
#include "ui/view.h"

namespace Game::Scripts {

constexpr float OpenScale = 1.5f;
constexpr float ScaleSeconds = 0.15f;
constexpr double OpenSeconds = 3;
constexpr Vec2 IconSize{60};
constexpr float AmountSize = 32;
constexpr float RewardWidth = 80, Rim = 10;
// Between the gift's centre and the frame, as a share of the frame's height.
constexpr float Clearance = 0.2f;
// Between the arrow's tip and what hangs under the gift, in screen units.
constexpr float TipGap = 6;

void ResourceInfoFrame::Bind(Binder& bind) {
  bind(_rectTransformContent, "rewards");
  bind(_arrowUp, "arrow_up");
  bind(_arrowDown, "arrow_down");
}

Task<> ResourceInfoFrame::TriggerPanel(Ref<Node> target, std::vector<Resource> resources, bool isDown) {
  const bool isSecondTap = _cachedParent == target;
  if (_cachedParent) co_await DisablePanel();
  if (isSecondTap || _isShowing || !target) co_return;

  _itemRewards.Clear();
  UiExtension::SetAnchorZero(GetNode(), *target);
  _isShowing = true;
  CalculatePopupSize(static_cast<int>(resources.size()));
  CalculatePosition(isDown);
  ShowListItemWithAnchor(*_rectTransformContent, resources);
  ShowChildReward();
  After(OpenSeconds, [this] { DisablePanel(); });

  GetNode().SetLocalScale(0);
  co_await Tween::Scale(GetNode(), OpenScale, ScaleSeconds).Eased(Ease::Linear);
  if (_isShowing) _cachedParent = target;
}

Task<> ResourceInfoFrame::DisablePanel() {
  CancelDelayedCalls();
  Tween::KillAll(GetNode());
  co_await Tween::Scale(GetNode(), 0, ScaleSeconds).OnComplete([this] { SetActive(false); });
}

// Also when the gift is hidden or reused, after which the frame must not come back with it.
void ResourceInfoFrame::OnDisable() {
  _isShowing = false;
  _cachedParent = nullptr;
  CancelDelayedCalls();
  Tween::KillAll(GetNode());
  GetNode().SetLocalScale(0);
}

// Slides sideways to stay on the screen, while the arrow stays over the gift. A frame that would leave the top of the
// screen opens below its gift instead.
void ResourceInfoFrame::CalculatePosition(bool isDown) {
  const float height = GetRect().Size().y * OpenScale;
  if (!isDown && GetNode().Position().y + height * (1 + Clearance) > Screen::Size().y) isDown = true;
  const float width = GetRect().Size().x;
  const float middle = GetNode().Position().x, half = width * OpenScale / 2;
  const float shift = (std::max(std::min(middle, Screen::Size().x - half), half) - middle) / OpenScale;
  GetRect().EditPlacement().Pivot =
      Vec2(0.5f - shift / width, isDown ? 1 + std::max(Clearance, ClearanceBelow()) : -Clearance);
  for (const auto& arrow : {_arrowUp, _arrowDown}) arrow->SetOffset({-shift, arrow->Offset().y});
  _arrowUp->SetActive(isDown);
  _arrowDown->SetActive(!isDown);
}

// Below its gift, the arrow's tip stops under the texts that hang beneath the gift, as a milestone's amount, rather
// than covering them: as a share of the frame's height, from the gift's centre to the frame's top edge.
float ResourceInfoFrame::ClearanceBelow() const {
  const Node* gift = GetNode().Parent();
  const Rect* giftRect = gift ? gift->Get<Rect>() : nullptr;
  const float height = GetRect().Size().y;
  if (!giftRect || giftRect->Size().y <= 0 || height <= 0) return 0;
  const Bounds shown = giftRect->ScreenBounds();
  float lowest = shown.Min.y;
  for (Label* text : gift->GetAllInChildren<Label>()) {
    if (!text->GetNode().IsActive() || text->GetNode().GetInParents<ResourceInfoFrame>() == this) continue;
    lowest = std::min(lowest, text->GetRect().ScreenBounds().Min.y);
  }
  // Screen units to the frame's own, which opens at OpenScale under the gift.
  const float unit = shown.Size().y / giftRect->Size().y * OpenScale;
  const float arrowRise = _arrowUp->Offset().y + _arrowUp->Size().y / 2;
  return ((shown.Center().y - lowest + TipGap) / unit + arrowRise) / height;
}

void ResourceInfoFrame::CalculatePopupSize(int count) {
  GetRect().SetWidth(std::max(count * RewardWidth + Rim, MIN_SIZE_X));
}

void ResourceInfoFrame::ShowListItemWithAnchor(Node& anchor, const std::vector<Resource>& resources) {
  for (const Resource& resource : resources) _itemRewards.Add(anchor).Init(resource, IconSize, AmountSize);
}

}  // namespace Game::Scripts
