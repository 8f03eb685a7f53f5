// Questions about the catalogue, and the products that the game knows by id.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/tables/shop_tables.h"

namespace Com::Orvan::Vode::Purchase {

namespace IAPConstant {
inline constexpr auto PACK_GEM_ONCE_TIME = "vode_20001";
inline constexpr auto PACK_ENERGY_ONCE_TIME = "vode_20002";
inline constexpr auto PACK_STARTER_1 = "vode_20003";
inline constexpr auto PACK_STARTER_2 = "vode_20004";
inline constexpr auto PACK_STARTER_3 = "vode_20005";
inline constexpr auto PACK_STARTER_4 = "vode_20006";
inline constexpr auto PACK_STARTER_5 = "vode_20007";
inline constexpr auto PACK_SELECTION_1 = "vode_50001";
inline constexpr auto REMOVE_ADS = "vode_60001";
}  // namespace IAPConstant

namespace PurchaseUtils {

// Null without a row.
const Csv::IAPProduct::Entry* FindProduct(const std::string& productId);
// The row to buy for a base product: the variant for the player's segment group, if it has one.
const Csv::IAPProduct::Entry* FindSegmentProduct(const std::string& productId);
std::string GetBaseProductId(const std::string& productId);

// Both are -1 without a row.
int GetProductType(const std::string& productId);
int GetButtonGroupId(const std::string& productId);
// Empty for a product of no selection pack.
std::string GetSelectionPackType(const std::string& productId);

bool IsCanAccumulatePiggyBank(const Resource& cost);
bool IsAvailablePackRemoveAds();

}  // namespace PurchaseUtils

}  // namespace Com::Orvan::Vode::Purchase

namespace Game::Scripts {

namespace IAPConstant = Vode::Purchase::IAPConstant;
namespace PurchaseUtils = Vode::Purchase::PurchaseUtils;

}  // namespace Game::Scripts
