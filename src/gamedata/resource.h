// One cost, reward or requirement: a kind, an id within the kind and an amount.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Com::Orvan::Vode {

class Fields;

namespace ResourceType {
inline constexpr int MONEY = 0;
inline constexpr int ITEM = 1;
inline constexpr int BUILDING_IN_MAP = 2;
inline constexpr int BUILDING_IN_STORAGE = 3;
inline constexpr int VIDEO = 4;
inline constexpr int AVATAR = 5;
inline constexpr int FRAME = 6;
inline constexpr int DECORATION = 7;
}  // namespace ResourceType

// The ids of MONEY resources.
namespace MoneyType {
inline constexpr int MIN_MONEY_TYPE = 0;
inline constexpr int PLAYER_EXP = 0;
inline constexpr int ENERGY = 1;
inline constexpr int GEM = 2;
inline constexpr int VIDEO = 4;
inline constexpr int MINI_GAME_TICKET = 5;
inline constexpr int ORDER_BOARD_POINT = 6;
inline constexpr int DAILY_TASK_POINT = 10;
inline constexpr int PUZZLE_UNOPENED_PIECE = 20;
inline constexpr int STORAGE_POINT = 100;
inline constexpr int MAX_ENERGY_POINT = 200;
inline constexpr int EVENT_PARROT = 10016;
inline constexpr int EVENT_BEAR = 10017;
inline constexpr int EVENT_ATLANTIS = 10018;
inline constexpr int MAX_MONEY_TYPE = 21212;
}  // namespace MoneyType

// What one count (a balance, a stack, a total) can hold. Counts saturate here instead of overflowing, so that a sum of
// many of them, or a count times a table's factor, still fits in 64 bits.
namespace Counts {
inline constexpr int64_t LARGEST = 1'000'000'000'000'000;
// The most that one reward from outside the game's tables (a gift code, a mail) may give of one thing.
inline constexpr int64_t LARGEST_REWARD = 1'000'000'000'000;

// Within -LARGEST and LARGEST, whatever the operands.
int64_t Add(int64_t count, int64_t more);
int64_t Subtract(int64_t count, int64_t less);
int64_t Multiply(int64_t count, int64_t factor);
// Within 0 and LARGEST: what a loaded count may be.
constexpr int64_t ToHeld(int64_t count) { return count < 0 ? 0 : count > LARGEST ? LARGEST : count; }
}  // namespace Counts

// Equality, hash and order ignore the number.
struct Resource {
  int resourceType = ResourceType::MONEY;
  int resourceId = 0;
  int64_t resourceNumber = 0;

  static constexpr Resource Money(int id, int64_t number) { return {ResourceType::MONEY, id, number}; }
  static constexpr Resource Item(int id, int64_t number) { return {ResourceType::ITEM, id, number}; }

  constexpr bool Is(int type, int id) const { return resourceType == type && resourceId == id; }
  constexpr bool IsMoney(int id) const { return Is(ResourceType::MONEY, id); }
  constexpr bool IsItem() const { return resourceType == ResourceType::ITEM; }
  constexpr bool IsFreeCost() const { return resourceType == ResourceType::VIDEO || resourceNumber == 0; }
  constexpr Resource WithNumber(int64_t number) const { return {resourceType, resourceId, number}; }
  std::string GetUniqueTag() const;

  constexpr bool operator==(const Resource& other) const { return Is(other.resourceType, other.resourceId); }
  // The larger type first, then the larger id.
  constexpr bool operator<(const Resource& other) const {
    return resourceType != other.resourceType ? resourceType > other.resourceType : resourceId > other.resourceId;
  }

  void Describe(Fields& field);
};

// A resource as orders, merchants and daily tasks store it.
struct ResourceInFirestore {
  ResourceInFirestore() = default;
  explicit ResourceInFirestore(const Resource& resource)
      : ResourceType(resource.resourceType), ResourceId(resource.resourceId), ResourceNumber(resource.resourceNumber) {}

  Resource ToResource() const { return {ResourceType, ResourceId, ResourceNumber}; }
  void Describe(Fields& field);

  int ResourceType = 0;
  int ResourceId = 0;
  int64_t ResourceNumber = 0;
  int ResourceData = 0;  // Kept as it was read; the game gives it no meaning.
};

// The helpers that read the player's holdings are in player/domain.
namespace ResourceUtils {

bool IsContain(std::span<const Resource> resources, int type, int resourceId);
// The sum of the numbers, whatever their types.
int64_t CountItem(std::span<const Resource> rewards);
// One entry for each type and id, in the order of first occurrence.
std::vector<Resource> Combine(std::span<const Resource> resources);

std::vector<Resource> ConvertFirestoreResourceToResource(const std::vector<ResourceInFirestore>& stored);
std::optional<std::vector<Resource>> ConvertFirestoreResourceToResource(
    const std::optional<std::vector<ResourceInFirestore>>& stored);

// Whether a reward that comes from outside the tables, as a gift code's or a mail's does, is a kind, id and number that
// the game can grant: money of a known id, an item of the tables, an avatar, a frame or a decoration, each between 1
// and LARGEST_REWARD. The operator's tools refuse what this refuses, and the game leaves it unclaimed.
bool IsGrantableFromOutside(const Resource& reward);

}  // namespace ResourceUtils

}  // namespace Com::Orvan::Vode

template <>
struct std::hash<Com::Orvan::Vode::Resource> {
  size_t operator()(const Com::Orvan::Vode::Resource& resource) const noexcept {
    return static_cast<size_t>(resource.resourceId) * 31 + static_cast<size_t>(resource.resourceType);
  }
};
