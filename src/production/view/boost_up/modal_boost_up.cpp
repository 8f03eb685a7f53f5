/*
 * Explains the running boost-up with a title, a description, a countdown and, for some kinds, a
 * sample price before and after the discount. Initialize starts the clock, fills the texts and
 * only then registers for ticks; the tick that finds no time left closes the modal.
 */
#include "production/view/boost_up/modal_boost_up.h"

#include "kernel/base/time/time_manager.h"
#include "kernel/domain/messages.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "production/domain/boost_up/messages.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

namespace {

using namespace Vode::BoostUp;

constexpr char GEM_TEXT_COLOR[] = "EB56AA";

constexpr char ENERGY_TEXT_COLOR[] = "47BFE8";

struct Wording {
  // Begins the keys of the title and the description.
  const char* Key;
  // The full price in the example of a discount.
  std::optional<Resource> Example;
  // Hex digits without the leading #, which SetupUI adds. It stays empty for a kind without an
  // example, where it is not read.
  const char* Color = "";
};

Wording WordingOf(int boostUpType) {
  switch (boostUpType) {
    case BoostUpType::BOOST_UP_CHAMPION: return {.Key = "Champion"};
    case BoostUpType::BOOST_UP_GEM: return {"Gem", Resource::Money(MoneyType::GEM, 10), GEM_TEXT_COLOR};
    // Takes the energy type and also any type not listed above.
    default: return {"Energy", Resource::Money(MoneyType::ENERGY, 100), ENERGY_TEXT_COLOR};
  }
}

}  // namespace

void ModalBoostUp::Bind(Binder& bind) {
  _clock.Bind(bind);
  bind(_txtTitle, "title");
  bind(_txtDesc, "description");
  bind(_info, "example");
  bind(_iconCost, "example/icon");
  bind(_txtDiscount, "discount");
  bind(_txtOriginCost, "origin_cost");
  bind(_txtDiscountCost, "discount_cost");
}

void ModalBoostUp::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  const auto* row = _clock.Start();
  // With nothing running the modal closes before it fills a label or registers for ticks.
  if (!row) return Close().Forget();
  SetupUI(*row);
  TimeUpdateService::Register(*this);
}

void ModalBoostUp::SetupUI(const Csv::BoostUpData::Entry& row) {
  const Wording wording = WordingOf(row.boostUpType);
  _txtTitle->SetText(LocalizationUtils::GetGameUI(fmt::format("{}_boost_title", wording.Key)));
  _txtDesc->SetText(LocalizationUtils::GetGameUI(fmt::format("{}_boost_desc", wording.Key)));
  _info->SetActive(wording.Example.has_value());
  // The labels below belong to the example, so a kind without one, such as Champion, leaves them
  // alone.
  if (!wording.Example) return;
  const int64_t price = wording.Example->resourceNumber;
  // percentAfterDiscount is the share still paid, and fractions round up. At 75 a price of 10
  // gives 7.5, shown as 8, beside a label of -25%.
  const int discounted = CeilToInt(row.percentAfterDiscount * static_cast<float>(price) / 100.0f);
  _iconCost->SetSprite(SpriteUtils::GetResourceSprite(*wording.Example));
  _txtDiscount->SetText(fmt::format("-{}%", 100 - row.percentAfterDiscount));
  _txtOriginCost->SetText(TextUtils::GetOriginCostText(price));
  _txtDiscountCost->SetText(fmt::format("<color=#{}>{}</color>", wording.Color, discounted));
}

void ModalBoostUp::WillPopExit(const Arguments& popArgs) {
  GameModal::WillPopExit(popArgs);
  TimeUpdateService::Unregister(*this);
}

Task<> ModalBoostUp::UpdateAtFixedInterval() { return _clock.UpdateTextTime() ? Task<>() : Close(); }

}  // namespace Game::Scripts::UI
