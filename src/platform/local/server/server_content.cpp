/*
 * Answers the server side's questions from the design tables, looking the table up through
 * VodeLoader at each call and keeping no copy here. A key that a table lacks is an ordinary case,
 * answered with 0, false or no value.
 */
#include "platform/local/server/server_content.h"

#include <cmath>

#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "gamedata/vode_loader.h"

namespace Hearth::Platform::ServerContent {
namespace {

using namespace Com::Orvan::Vode::Csv;
using Com::Orvan::Vode::VodeLoader;

// Avatars and frames share one table and are told apart by id alone: 1999 is an avatar, 2000 a
// frame.
constexpr int FirstFrameId = 2000;

std::vector<int> ProfileIds(bool frames) {
  std::vector<int> ids = VodeLoader::GetCsv<ProfileData>().data.Keys();
  // Drops the ids of the other kind and keeps the table's order.
  std::erase_if(ids, [frames](int id) { return (id >= FirstFrameId) != frames; });
  return ids;
}

}  // namespace

std::vector<int> EventRota() { return VodeLoader::GetCsv<EventConfig>().configs.Keys(); }

int RankingMinPoint(int eventType) {
  const auto* event = VodeLoader::GetCsv<EventConfig>().configs.Find(eventType);
  return event ? event->rankingMinPoint : 0;
}

// Reads the bands of the event's first reward entry alone, and takes their highest rank, so the
// bands may stand in any order.
int LastRewardedRank(int eventType) {
  const auto* event = VodeLoader::GetCsv<EventRewardData>().data.Find(eventType);
  if (!event || event->rewards.empty()) return 0;
  int last = 0;
  for (const auto& band : event->rewards.front().rewards) last = std::max(last, band.maxRank);
  return last;
}

std::vector<int> AvatarIds() { return ProfileIds(false); }

std::vector<int> FrameIds() { return ProfileIds(true); }

// An unknown product has no price, which callers can tell from a price of 0.
std::optional<double> PriceOf(const std::string& productId) {
  const auto* product = VodeLoader::GetCsv<IAPProduct>().data.Find(productId);
  if (!product) return std::nullopt;
  // To whole cents, which the table's single precision only comes close to.
  return std::round(product->price * 100.0) / 100;
}

bool HasRevenueTiers(const std::string& countryCode) {
  return VodeLoader::GetCsv<IAARevenueTier>().data.contains(countryCode);
}

}  // namespace Hearth::Platform::ServerContent
