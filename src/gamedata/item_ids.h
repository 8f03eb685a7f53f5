// What an item's id says about it.
#pragma once

namespace Com::Orvan::Vode {

namespace ItemType {
inline constexpr int INVALID = -1;
inline constexpr int BASIC = 0;
inline constexpr int CRAFTING = 1;
inline constexpr int FOOD = 2;
inline constexpr int RARE = 3;
inline constexpr int EVENT = 4;
inline constexpr int BOMB = 5;
}  // namespace ItemType

namespace ItemIds {
inline constexpr int FirstBasic = 31001000;
inline constexpr int FirstCrafting = 31002000;
inline constexpr int FirstFood = 31003000;
inline constexpr int LastPlant = 31003008;
inline constexpr int FirstRare = 31004000;
inline constexpr int ChestKey = 31004004;
inline constexpr int FirstEvent = 31005000;
inline constexpr int FirstBomb = 31010000;
}  // namespace ItemIds

namespace ItemUtils {

constexpr int GetItemType(int id) {
  if (id < ItemIds::FirstBasic) return ItemType::INVALID;
  if (id < ItemIds::FirstCrafting) return ItemType::BASIC;
  if (id < ItemIds::FirstFood) return ItemType::CRAFTING;
  if (id < ItemIds::FirstRare) return ItemType::FOOD;
  if (id < ItemIds::FirstEvent) return ItemType::RARE;
  return id < ItemIds::FirstBomb ? ItemType::EVENT : ItemType::BOMB;
}

// Crops open the food range, yet only an item with a FoodData row is a food.
constexpr bool IsPlantItem(int id) { return id >= ItemIds::FirstFood && id <= ItemIds::LastPlant; }
bool IsFood(int type);

}  // namespace ItemUtils

}  // namespace Com::Orvan::Vode
