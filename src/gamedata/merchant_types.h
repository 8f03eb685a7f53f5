// The kinds of merchant, as the tables and a merchant quest's target name them.
#pragma once

namespace Com::Orvan::Vode::Merchant::MerchantType {

inline constexpr int MERCHANT_SHIP = 0;
inline constexpr int MERCHANT_BUTLER = 1;

}  // namespace Com::Orvan::Vode::Merchant::MerchantType
