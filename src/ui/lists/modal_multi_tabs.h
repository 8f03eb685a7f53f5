// The bases of the modals that show a recycling list: one with a single list, and one with a row of tabs over it.
#pragma once

#include <map>
#include <memory>

#include "ui/lists/button_tab.h"
#include "ui/lists/scroll_tab.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {

// Children: the RecyclingList "scroller", and optionally "text_notify", which shows while the list is empty. An
// override of Bind calls this class's.
class ScrollModal : public GameModal, public IScrollController {
 public:
  void ReloadScroll(float scrollPos) override;
  void RefreshScroll() override { _scroller->RefreshCells(); }
  bool CheckSelect(int index) const override { return index == currentSelected; }
  void OnSelect(int index, ListCell* cellView) override;
  void ResetSelect() override;
  Task<> OnClickFind(Resource resource) override;
  ListCell* GetCellViewAtDataIndex(int dataIndex) const override {
    return _scroller->GetCellViewAtDataIndex(dataIndex);
  }

  void WillPopExit(const Arguments& popArgs) override;

 protected:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  // The tab's constructor takes this modal and then `args`. A modal with a single list adds it as category 0.
  template <class Tab, class Self, class... Args>
  Tab& AddTab(Self* self, int category, Args&&... args) {
    const auto tab = std::make_shared<Tab>(*self, std::forward<Args>(args)...);
    if (category == currentCategory) _scroller->SetSource(nullptr);
    scrollTabs[category] = tab;
    return *tab;
  }
  // Null before one is shown.
  ScrollTab* CurrentTab() const;
  void DisposeTabs();

  Ref<RecyclingList> _scroller;
  Ref<Node> textNotify;
  std::map<int, std::shared_ptr<ScrollTab>> scrollTabs;
  int currentCategory = 0;
  int currentSelected = -1;
};

// Marks a node as a category's.
class CategoryTab : public Widget {};

// Under "tabs" lie the buttons of the categories, each found by its name, in any order: "tab_" and the category unless
// an override names them otherwise. Arguments: [category, [the row to select]]. A pop with arguments leaves the main
// screen's controls hidden.
class ModalMultiTabs : public ScrollModal {
 public:
  // An override adds its tabs and then calls this.
  void Initialize(const Arguments& args) override;
  void WillPopExit(const Arguments& popArgs) override;
  void ChangeCategoryTab(int category);

 protected:
  void Bind(Binder& bind) override;
  virtual void SetTabName(ButtonTab& button);
  virtual void InitListener() {}
  virtual void RemoveListener() {}
  virtual std::string TabName(int category) const;
  // The category's button. A template without it is a ContentError that names the template's file and line.
  ButtonTab& TabOf(int category);

  int _selectDataIndex = -1;

 private:
  void HighlightTab(int category);

  Ref<Node> _tabRow;
  std::map<int, Ref<ButtonTab>> _categoryTabs;
};

}  // namespace Game::Scripts
