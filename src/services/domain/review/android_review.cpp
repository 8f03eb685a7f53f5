/*
 * Requests the in-app review and then launches it; a ServiceError from either step opens the store
 * instead, and other exceptions are not caught here.
 */
#include "services/domain/review/android_review.h"

#include "platform/outreach.h"
#include "platform/service_error.h"
#include "services/domain/community/community_utils.h"

namespace Com::Orvan::Vode::Review {

Task<> AndroidReview::RequestReview() {
  auto& review = Singleton::Of<Platform::InAppReview>();
  try {
    co_await review.Request();
    co_await review.Launch();
  } catch (const Platform::ServiceError&) {
    Game::Scripts::CommunityUtils::OpenStore();
  }
}

}  // namespace Com::Orvan::Vode::Review
