/*
 * Constructing the handler registers CommunityJoin on the shared CommunityService as the answer to
 * its request.
 */
#include "services/domain/community/community_handler.h"

#include "services/domain/community/community_service.h"

namespace Com::Orvan::Vode::Community {

CommunityHandler::CommunityHandler() {
  VodeMessenger::Answer(Singleton::Of<CommunityService>(), &CommunityService::CommunityJoin);
}

}  // namespace Com::Orvan::Vode::Community
