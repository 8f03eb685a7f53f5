/*
 * Registers ProfileService's methods as the answers to avatar and name requests, as soon as a
 * ProfileHandler is constructed.
 */
#include "services/domain/profile/profile_handler.h"

#include "services/domain/profile/profile_service.h"

namespace Com::Orvan::Vode::Profile {

ProfileHandler::ProfileHandler() {
  VodeMessenger::Answer(Singleton::Of<ProfileService>(), &ProfileService::ChangeAvatar);
  VodeMessenger::Answer(Singleton::Of<ProfileService>(), &ProfileService::ChangeName);
}

}  // namespace Com::Orvan::Vode::Profile
