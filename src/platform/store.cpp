/*
 * Turns a purchase failure into its name by using the enum's value as a table index, so both lists
 * must keep the same order.
 */
#include "platform/store.h"

#include <array>

namespace Hearth::Platform {

std::string_view NameOf(PurchaseFailureReason reason) {
  static constexpr std::array<std::string_view, 8> Names = {
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  return Names.at(static_cast<std::size_t>(reason));
}

}  // namespace Hearth::Platform
