// Answers the advert requests.
#pragma once

namespace Com::Orvan::Vode::Ads {

class AdsHandler {
 public:
  AdsHandler();
};

}  // namespace Com::Orvan::Vode::Ads
