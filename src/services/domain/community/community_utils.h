// Opens the game's pages on the web. Their addresses are in the install's settings.
#pragma once

#include <string>

namespace Game::Scripts::CommunityUtils {

void OpenStore();
// Anything but a web link opens the community's own page.
void OpenFacebookCommunity(const std::string& link = {});
void OpenFacebookCustomerSupport();
void OpenDeleteAccount();

}  // namespace Game::Scripts::CommunityUtils
