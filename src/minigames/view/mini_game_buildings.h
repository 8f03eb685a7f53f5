// What the game house and the album on the home island share. Each opens its modal in any state, and shows a mark over
// its roof while something waits inside.
#pragma once

#include "buildings/view/building.h"

namespace Game::Scripts::Buildings {

class MarkedBuilding : public Building {
 public:
  void SetFreeState() override;

 protected:
  void Bind(Binder& bind) override;
  void InitSubscriber() override;
  void UpdateMark() { _mark->SetActive(IsWorthAVisit()); }
  virtual bool IsWorthAVisit() const = 0;

 private:
  Ref<Node> _mark;
};

}  // namespace Game::Scripts::Buildings
