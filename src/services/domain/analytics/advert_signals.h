// What the advert managers announce, for the analytics services to report.
#pragma once

#include "foundation/signals.h"
#include "gamedata/sources.h"
#include "platform/adverts.h"

namespace Game::Scripts::Manager {

struct AdsViewMessage {
  std::string Placement;
  // "rewarded" or "interstitial".
  std::string Format;
  double Revenue = 0;
  Platform::AdInfo AdInfo;
};

struct AdsClickMessage {
  std::string Placement;
  EarnSource Source{};
  Vode::SourceId SourceId;
};

struct AdsLoadMessage {
  double Revenue = 0;
  Platform::AdNetworkResponse NetworkInfo;
};

}  // namespace Game::Scripts::Manager

namespace Com::Orvan::Vode::Signals {

inline constexpr Channel<Game::Scripts::Manager::AdsViewMessage> AdsView{MessageType::AdsView};
inline constexpr Channel<Game::Scripts::Manager::AdsClickMessage> AdsClick{MessageType::AdsClick};
inline constexpr Channel<Game::Scripts::Manager::AdsLoadMessage> AdsLoad{MessageType::AdsLoad};

}  // namespace Com::Orvan::Vode::Signals
