// Creates every feature's handler, so that all of them have subscribed before anything is published.
#pragma once

namespace Com::Orvan::Vode {

class VodeLogic {
 public:
  VodeLogic();
};

}  // namespace Com::Orvan::Vode
