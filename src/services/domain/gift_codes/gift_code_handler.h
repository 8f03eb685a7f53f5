// Answers the gift code request.
#pragma once

namespace Com::Orvan::Vode::GiftCode {

class GiftCodeHandler {
 public:
  GiftCodeHandler();
};

}  // namespace Com::Orvan::Vode::GiftCode
