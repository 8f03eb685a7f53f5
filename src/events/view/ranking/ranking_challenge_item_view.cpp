#include "events/view/ranking/ranking_challenge_item_view.h"

#include "kernel/domain/state/player.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

void RankingChallengeItemView::Bind(Binder& bind) {
  bind(_imageSource, "source");
  bind(_textInfo, "info");
  bind(_points, "price");
}

void RankingChallengeItemView::SetupUI(const Csv::EventPointConvertData::EntryConvertRate& rate) {
  _imageSource->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::MONEY, rate.moneyTypeSource));
  _points->Set(Resource::Money(rate.moneyTypeDestination, rate.convertRate));
  if (rate.moneyTypeSource == MoneyType::ENERGY) _textInfo->SetKey("game_ui/Spend_energy_gain_point");
  if (rate.moneyTypeSource == MoneyType::GEM) _textInfo->SetKey("game_ui/Spend_gem_gain_point");
}

}  // namespace Game::Scripts::UI
