// The main screen's counter of the storage.
#pragma once

#include "ui/widgets/text_resource_shower.h"

namespace Game::Scripts::UI {

// The storage in use, which it shows only when little is left.
class TextStorageShower : public TextResourceShower {
 private:
  void Init() override;
  void RemoveSingleResource(const Resource& cost) override;
  void OnRewardAddHandler(const RewardAddOutbound& result) override;
  int64_t GetCurrentRealValue() const override;
  bool IsMatchResource(const Resource& resource) const override { return resource.IsItem(); }
  void ShowCapacity() override;
  // The storage takes its start as the loader's cover lifts, and not a moment later as the other counters do.
  void OnLoadingFinished(bool isFinish) override {
    if (!isFinish) ShowStartValue();
  }
};

}  // namespace Game::Scripts::UI
