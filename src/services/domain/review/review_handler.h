// Answers the rating request, and asks for a rating after level-ups and quests.
#pragma once

namespace Com::Orvan::Vode::Review {

class ReviewHandler {
 public:
  ReviewHandler();
};

}  // namespace Com::Orvan::Vode::Review
