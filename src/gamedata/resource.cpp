/*
 * Does the bounded arithmetic on amounts, merges and converts lists of resources, and decides
 * which rewards from outside may be granted. Counting and merging both go through Counts::Add
 * rather than a bare plus. Stored resources are turned into Resource first, the form that the list
 * functions take. The grant check changes nothing; it only reads the item, building and event
 * tables.
 */
#include "gamedata/resource.h"

#include <algorithm>

#include "foundation/json/fields.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/vode_loader.h"

namespace Com::Orvan::Vode {

namespace Counts {
namespace {

// isNegative is the sign that the true result has, and it matters only on overflow, when the
// wrapped result says nothing.
int64_t Saturated(bool isOverflow, int64_t result, bool isNegative) {
  if (isOverflow) return isNegative ? -LARGEST : LARGEST;
  // A result can fit 64 bits and still lie beyond the bound.
  return std::clamp(result, -LARGEST, LARGEST);
}

}  // namespace

int64_t Add(int64_t count, int64_t more) {
  int64_t sum = 0;
  // A sum overflows only when both numbers have the same sign, so the sign of either one tells the
  // direction.
  return Saturated(__builtin_add_overflow(count, more, &sum), sum, more < 0);
}

int64_t Subtract(int64_t count, int64_t less) {
  int64_t difference = 0;
  // Taking away a positive number can only overflow downwards.
  return Saturated(__builtin_sub_overflow(count, less, &difference), difference, less > 0);
}

int64_t Multiply(int64_t count, int64_t factor) {
  int64_t product = 0;
  // Neither factor is zero in an overflow, so differing signs mean a negative product.
  return Saturated(__builtin_mul_overflow(count, factor, &product), product, (count < 0) != (factor < 0));
}

}  // namespace Counts

// Type 2 with id 31 gives "2_31". The amount is left out, so different amounts of one resource
// share a tag.
std::string Resource::GetUniqueTag() const { return fmt::format("{0}_{1}", resourceType, resourceId); }

// The digits name the fields in the serialized form, so renumbering them would change the meaning
// of data already written.
void Resource::Describe(Fields& field) {
  field(resourceType, "0");
  field(resourceId, "1");
  field(resourceNumber, "2");
}

void ResourceInFirestore::Describe(Fields& field) {
  field(ResourceType, "resource_type", "ResourceType");
  field(ResourceId, "resource_id", "ResourceId");
  field(ResourceNumber, "resource_number", "ResourceNumber");
  field(ResourceData, "resource_data", "ResourceData");
}

namespace ResourceUtils {

// The amount plays no part, so an entry with a number of 0 still counts as contained.
bool IsContain(std::span<const Resource> resources, int type, int resourceId) {
  return std::ranges::any_of(resources, [&](const Resource& resource) { return resource.Is(type, resourceId); });
}

int64_t CountItem(std::span<const Resource> rewards) {
  int64_t sum = 0;
  for (const Resource& reward : rewards) sum = Counts::Add(sum, reward.resourceNumber);
  return sum;
}

// Later entries are merged into the first equal one, so the result keeps the order of first
// appearance. The input is left as it was.
std::vector<Resource> Combine(std::span<const Resource> resources) {
  std::vector<Resource> combined;
  for (const Resource& resource : resources) {
    if (const auto same = std::ranges::find(combined, resource); same != combined.end()) {
      same->resourceNumber = Counts::Add(same->resourceNumber, resource.resourceNumber);
    } else {
      combined.push_back(resource);
    }
  }
  return combined;
}

std::vector<Resource> ConvertFirestoreResourceToResource(const std::vector<ResourceInFirestore>& stored) {
  // Sized beforehand, because the transform assigns to existing elements and adds none.
  std::vector<Resource> resources(stored.size());
  std::ranges::transform(stored, resources.begin(), &ResourceInFirestore::ToResource);
  return resources;
}

std::optional<std::vector<Resource>> ConvertFirestoreResourceToResource(
    const std::optional<std::vector<ResourceInFirestore>>& stored) {
  // A missing list stays missing, distinct from an empty one.
  if (!stored) return std::nullopt;
  return ConvertFirestoreResourceToResource(*stored);
}

namespace {

// One of MoneyType's, or an event's points or tickets. The range of MoneyType holds many ids that are no money, which
// a reward would put into the save as a balance that nothing shows or spends.
bool IsMoneyKind(int moneyType) {
  using namespace MoneyType;
  static constexpr int Named[] = {PLAYER_EXP,
                                  ENERGY,
                                  GEM,
                                  VIDEO,
                                  MINI_GAME_TICKET,
                                  ORDER_BOARD_POINT,
                                  DAILY_TASK_POINT,
                                  PUZZLE_UNOPENED_PIECE,
                                  STORAGE_POINT,
                                  MAX_ENERGY_POINT,
                                  EVENT_PARROT,
                                  EVENT_BEAR,
                                  EVENT_ATLANTIS};
  if (std::ranges::find(Named, moneyType) != std::end(Named)) return true;
  // Event currencies come from the configuration, so a new event's points and tickets need no
  // entry in the list above.
  return std::ranges::any_of(VodeLoader::GetCsv<Csv::EventConfig>().configs, [moneyType](const auto& entry) {
    const Csv::EventConfig::Entry& event = entry.second;
    return event.moneyTypeForPoint == moneyType || event.moneyTypeForTicket == moneyType;
  });
}

}  // namespace

// The amount is checked first, for every type: zero, negative and anything above LARGEST_REWARD
// are refused. After that each type has its own rule.
bool IsGrantableFromOutside(const Resource& reward) {
  if (reward.resourceNumber <= 0 || reward.resourceNumber > Counts::LARGEST_REWARD) return false;
  switch (reward.resourceType) {
    case ResourceType::MONEY: return IsMoneyKind(reward.resourceId);
    case ResourceType::ITEM: return VodeLoader::GetCsv<Csv::ItemData>().data.contains(reward.resourceId);
    case ResourceType::AVATAR:
    case ResourceType::FRAME: return true;
    // The storage takes one decoration whatever the number, and nothing else: the rest would be lost.
    case ResourceType::DECORATION:
      // The id range alone is not enough: 21401010 lies among the decorations, yet it also needs a
      // row in BuildingData.
      return reward.resourceNumber == 1 && BuildingUtils::IsDecoratorBuilding(reward.resourceId) &&
             VodeLoader::GetCsv<Csv::BuildingData>().data.contains(reward.resourceId);
    // A type not listed above is refused, so a new one has to be admitted here explicitly.
    default: return false;
  }
}

}  // namespace ResourceUtils

}  // namespace Com::Orvan::Vode
