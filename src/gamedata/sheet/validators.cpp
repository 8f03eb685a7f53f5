/*
 * Checks a parsed resource against its kind's rules, and a product id against the catalogue. A
 * fault goes to Place::Fail, which ends the load of the table, or to Place::Report, which lets
 * reading go on.
 */
#include "gamedata/sheet/validators.h"

#include <fmt/format.h>

#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/shop_tables.h"

namespace Com::Orvan::Vode {

void ResourceValidatorService::ValidateResource(const Resource& resource, const Csv::Place& place) {
  const auto [type, id, number] = resource;
  const auto reason = [&] { return fmt::format("Resource is invalid, type={}, id={}, number={}", type, id, number); };
  switch (type) {
    // These kinds pass with whatever id and number they have.
    case ResourceType::VIDEO:
    case ResourceType::AVATAR:
    case ResourceType::FRAME:
    case ResourceType::DECORATION: return;
    case ResourceType::ITEM:
      // A negative number is reported in an excerpt too; only the catalogue lookup is skipped
      // there.
      if (number < 0 || !(place.IsInExcerpt() || VodeLoader::Load<Csv::ItemData>().data.contains(id)))
        place.Report(reason());
      return;
    case ResourceType::MONEY:
      // Checks bounds, not membership: id 3 passes although MoneyType does not name it.
      if (id < MoneyType::MIN_MONEY_TYPE || id > MoneyType::MAX_MONEY_TYPE || number < 0) place.Fail(reason());
      return;
    // Both building kinds end here, along with unknown numbers.
    default: place.Fail(reason());
  }
}

void Purchase::PurchaseDataValidatorService::Validate(const std::string& vodeProductId, int expectedProductType,
                                                      const Csv::Place& place) {
  // Leaves before the catalogue is loaded, so an excerpt can be read without it.
  if (place.IsInExcerpt()) return;
  const auto* product = VodeLoader::Load<Csv::IAPProduct>().data.Find(vodeProductId);
  if (product && product->productType == expectedProductType) return;
  place.Report(fmt::format("Product is invalid, productId={0}, expectedType={1}", vodeProductId, expectedProductType));
}

}  // namespace Com::Orvan::Vode
