/*
 * Runs modals whose scroller shows one category's tab at a time. scrollTabs holds the tabs, and
 * currentCategory picks the one that feeds the scroller. ModalMultiTabs adds a row of buttons:
 * Initialize wires them and opens the first category, and ChangeCategoryTab disposes of the old
 * tab before showing the new one.
 */
#include "ui/lists/modal_multi_tabs.h"

#include "ui/shell_links.h"
#include "ui/view.h"

namespace Game::Scripts {

void ScrollModal::Bind(Binder& bind) {
  bind(_scroller, "scroller");
  bind.Optional(textNotify, "text_notify");
}

// Null when the category has no tab, as with the -1 that Initialize sets.
ScrollTab* ScrollModal::CurrentTab() const {
  const auto found = scrollTabs.find(currentCategory);
  return found == scrollTabs.end() ? nullptr : found->second.get();
}

void ScrollModal::ReloadScroll(float scrollPos) {
  // The source has to be set before the reload, and the cell count is read after it, so that the
  // notice reflects the new tab.
  _scroller->SetSource(CurrentTab());
  _scroller->ReloadData(scrollPos);
  if (textNotify) textNotify->SetActive(_scroller->CellCount() == 0);
}

void ScrollModal::OnSelect(int index, ListCell*) {
  currentSelected = index;
  RefreshScroll();
}

void ScrollModal::ResetSelect() {
  // -1 means that nothing is selected.
  currentSelected = -1;
  RefreshScroll();
}

Task<> ScrollModal::OnClickFind(Resource resource) {
  // The search starts only once the modal has closed. The resource is taken by value, so it
  // outlives the wait.
  co_await Close();
  ShellLinks::Get().FindTarget(resource);
}

void ScrollModal::WillPopExit(const Arguments& popArgs) {
  GameModal::WillPopExit(popArgs);
  DisposeTabs();
}

// The cells stay, so that the modal does not empty as it fades.
void ScrollModal::DisposeTabs() {
  _subscriptions.Clear();
  _scroller->SetEnabled(false);
  for (const auto& [category, tab] : scrollTabs) tab->Dispose();
}

void ScrollModal::OnDestroy() {
  GameModal::OnDestroy();
  for (const auto& [category, tab] : scrollTabs) tab->MarkDestroyed();
}

void ModalMultiTabs::Bind(Binder& bind) {
  ScrollModal::Bind(bind);
  bind(_tabRow, "tabs");
}

std::string ModalMultiTabs::TabName(int category) const { return fmt::format("tab_{}", category); }

ButtonTab& ModalMultiTabs::TabOf(int category) {
  // Buttons are bound at first use and kept: category 2 looks for "tab_2" under the row, and later
  // calls reuse it.
  Ref<ButtonTab>& button = _categoryTabs[category];
  if (!button) {
    Binder bind(*_tabRow);
    bind(button, TabName(category));
  }
  return *button;
}

// The buttons of categories that the modal lacks stay hidden.
void ModalMultiTabs::Initialize(const Arguments& args) {
  // Paired with RemoveListener in WillPopExit.
  InitListener();
  for (Node* child : _tabRow->Children()) {
    if (child->Get<ButtonTab>()) child->SetActive(false);
  }
  for (const auto& [category, tab] : scrollTabs) {
    ButtonTab& button = TabOf(category);
    button.SetActive(true);
    button.tabIndex = category;
    button.AddListener([this, category] { ChangeCategoryTab(category); });
    SetTabName(button);
  }
  // No category matches -1, so the first change is not dismissed as a repeat when the modal opens
  // again on the same tab.
  currentCategory = -1;
  // Set before the change below, which passes it to ShowTab. Without a second argument the earlier
  // index stays.
  _selectDataIndex = args.Get(1, _selectDataIndex);
  ChangeCategoryTab(args.Get(0, 0));
}

void ModalMultiTabs::WillPopExit(const Arguments& popArgs) {
  UiExtension::OnWillPopExit();
  RemoveListener();
  // Published only when the modal is popped without arguments.
  if (popArgs.IsEmpty()) VodeMessenger::Publish(Signals::ShowUIGamePlay, false);
  DisposeTabs();
}

void ModalMultiTabs::ChangeCategoryTab(int category) {
  // A category without a tab is ignored, and the current one stays open. This check also makes the
  // CurrentTab call at the end non-null.
  if (category == currentCategory || !scrollTabs.contains(category)) return;
  // Has to come before currentCategory changes, since CurrentTab looks the tab up by it.
  if (ScrollTab* previous = CurrentTab()) previous->Dispose();
  ResetSelect();
  currentCategory = category;
  HighlightTab(category);
  CurrentTab()->ShowTab(_selectDataIndex);
}

void ModalMultiTabs::SetTabName(ButtonTab& button) { button.SetName(fmt::format("Tab{}", button.tabIndex)); }

void ModalMultiTabs::HighlightTab(int category) {
  // Reaches only the buttons that TabOf has already bound.
  for (const auto& [index, button] : _categoryTabs) button->SetActiveName(index == category);
}

}  // namespace Game::Scripts
