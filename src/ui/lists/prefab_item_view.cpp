/*
 * Wires a cell's button to the list's selection callbacks, which Assign replaces at each showing
 * while the button's listener stays the same.
 */
#include "ui/lists/prefab_item_view.h"

#include "ui/view.h"

namespace Game::Scripts {

void SelectableCell::Init() {
  Ref<Button> bgButton = GetNode().Get<Button>();
  if (!bgButton) Binder(GetNode()).Optional(bgButton, "bg_button");
  if (bgButton) AddListener(bgButton, this, &SelectableCell::OnSelect);
}

void SelectableCell::SetDisable(bool isActive) { UiExtension::SetGrayScaleMaterial(*this, isActive); }

void SelectableCell::OnSelect() {
  // A copy, because selecting may show this cell anew.
  if (const SelectCallback select = onSelect) select(index, this);
}

void SelectableCell::OnBeginDrag() {
  if (!IsSelected()) OnSelect();
}

void SelectableCell::Assign(int dataIndex, SelectCallback select, SelectTest check) {
  // The flag's old value limits Init to the first showing; a recycled cell would otherwise hook
  // its button again.
  if (!std::exchange(isInitialized, true)) Init();
  index = dataIndex;
  onSelect = std::move(select);
  checkSelect = std::move(check);
}

}  // namespace Game::Scripts
