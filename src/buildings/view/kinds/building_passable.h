// The buildings that belong to an island's story: bridges, ruins, and figures. The player never places or moves them.
#pragma once

#include "buildings/view/building.h"

namespace Game::Scripts::Character {
class CharacterAnima;
}

namespace Game::Scripts::Buildings {

class BuildingPassable : public Building {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  Task<> Select() override;
  void ShowMaxLevelNotification() override {}
  bool IsCanLongTap() const override { return false; }
  void OnLongTap(float) override {}
  void OnFingerUp() override {}

 protected:
  void InitSubscriber() override { SubscribeStory(); }
};

}  // namespace Game::Scripts::Buildings
