#include "production/view/boost_up/boost_up_views.h"

#include "player/domain/messages.h"
#include "player/domain/player.h"
#include "player/domain/state/player_daily_reward.h"
#include "player/domain/time/time_manager.h"
#include "production/domain/boost_up/messages.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::BoostUp;

// The countdown reads zero a moment early, and only a request after the real end closes the discount.
constexpr double ClosingDelay = 2;
constexpr char GEM_TEXT_COLOR[] = "EB56AA";
constexpr char ENERGY_TEXT_COLOR[] = "47BFE8";

struct Wording {
  // Begins the keys of the title and the description.
  const char* Key;
  // The full price in the example of a discount.
  std::optional<Resource> Example;
  const char* Color = "";
};

Wording WordingOf(int boostUpType) {
  switch (boostUpType) {
    case BoostUpType::BOOST_UP_CHAMPION: return {.Key = "Champion"};
    case BoostUpType::BOOST_UP_GEM: return {"Gem", Resource::Money(MoneyType::GEM, 10), GEM_TEXT_COLOR};
    default: return {"Energy", Resource::Money(MoneyType::ENERGY, 100), ENERGY_TEXT_COLOR};
  }
}

}  // namespace

void BoostUpClock::Bind(Binder& bind) {
  bind(_kinds, "kinds");
  bind(_textTimer, "time");
}

const Csv::BoostUpData::Entry* BoostUpClock::Start() {
  const auto boostUp = Player::DailyReward().PlayerDailyBoostUp.GetActivatingBoostUp();
  const auto* row = boostUp ? VodeLoader::GetCsv<Csv::BoostUpData>().data.Find(boostUp->Type) : nullptr;
  if (!row) return nullptr;
  _startTime = boostUp->CreatedTime;
  _durationTime = row->durationInSecond;
  for (int index = 0; index < std::ssize(_kinds); ++index) {
    _kinds[index]->SetActive(BoostUpType::BOOST_UP_ENERGY + index == row->boostUpType);
  }
  UpdateTextTime();
  return row;
}

bool BoostUpClock::UpdateTextTime() {
  const int64_t timeRemain = TimeManager::GetCountDownTime(_startTime, _durationTime);
  _textTimer->SetText(TimeManager::GetTimeForDisplay(timeRemain));
  return timeRemain > 0;
}

void BoostUpItemView::Bind(Binder& bind) {
  bind(_buttonSelect, "button_boost_up");
  _clock.Bind(bind);
}

void BoostUpItemView::OnCreate() {
  AddListener(_buttonSelect, this, [] { UiExtension::OpenModal(ModalKeys::Booster).Forget(); });
}

void BoostUpItemView::OnEnable() {
  _subscriptions.On<BoostUpActiveOutbound>([this](const BoostUpActiveOutbound& result) {
    if (result.IsSuccess() || result.ResultCode == LogicCode::BOOST_UP_ACTIVATING) SetShowing(_clock.Start());
  });
  _subscriptions.On<PlayerLevelUpOutbound>([this] { ReloadBoostUp(); });
  _subscriptions.On(Signals::NewDay, [this] { ReloadBoostUp(); });
  ReloadBoostUp();
}

void BoostUpItemView::OnDisable() {
  _subscriptions.Clear();
  SetShowing(false);
}

bool BoostUpItemView::IsShowing() const { return _buttonSelect->GetNode().IsActiveSelf(); }

void BoostUpItemView::SetShowing(bool isShowing) {
  if (isShowing == IsShowing()) return;
  _buttonSelect->SetActive(isShowing);
  isShowing ? TimeUpdateService::Register(*this) : TimeUpdateService::Unregister(*this);
}

void BoostUpItemView::ReloadBoostUp() {
  if (!IsShowing()) VodeMessenger::PublishInbound(BoostUpActiveInbound{});
}

Task<> BoostUpItemView::UpdateAtFixedInterval() {
  if (!IsActiveAndEnabled() || _clock.UpdateTextTime()) return {};
  SetShowing(false);
  After(ClosingDelay, [this] { ReloadBoostUp(); });
  return {};
}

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
  if (!row) return Close().Forget();
  SetupUI(*row);
  TimeUpdateService::Register(*this);
}

void ModalBoostUp::SetupUI(const Csv::BoostUpData::Entry& row) {
  const Wording wording = WordingOf(row.boostUpType);
  _txtTitle->SetText(LocalizationUtils::GetGameUI(fmt::format("{}_boost_title", wording.Key)));
  _txtDesc->SetText(LocalizationUtils::GetGameUI(fmt::format("{}_boost_desc", wording.Key)));
  _info->SetActive(wording.Example.has_value());
  if (!wording.Example) return;
  const int64_t price = wording.Example->resourceNumber;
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
