// Answers the request for the community page's reward.
#pragma once

namespace Com::Orvan::Vode::Community {

class CommunityHandler {
 public:
  CommunityHandler();
};

}  // namespace Com::Orvan::Vode::Community
