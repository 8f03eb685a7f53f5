// Answers the requests to change the player's avatar and name.
#pragma once

namespace Com::Orvan::Vode::Profile {

class ProfileHandler {
 public:
  ProfileHandler();
};

}  // namespace Com::Orvan::Vode::Profile
