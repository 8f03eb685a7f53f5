// A line of the ranking that says how spending earns points.
#pragma once

#include <span>
#include "engine/ui/recycling_list.h"
#include "events/domain/state/ranking_records.h"
#include "gamedata/tables/event_tables.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class RankingChallengeItemView : public Widget {
 public:
  static constexpr char Address[] = "challenge_item_view";

  void SetupUI(const Csv::EventPointConvertData::EntryConvertRate& rate);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _imageSource;
  Ref<Label> _textInfo;
  Ref<ResourceView> _points;
};

}  // namespace Game::Scripts::UI
