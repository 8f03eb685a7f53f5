/*
 * Opens web pages in the browser, reading each address from the settings at the moment of the
 * call.
 */
#include "services/domain/community/community_utils.h"

#include "foundation/prelude.h"
#include "platform/outreach.h"
#include "platform/service_settings.h"

namespace Game::Scripts::CommunityUtils {

namespace {

const Platform::LinkSettings& Links() { return Singleton::Of<Platform::ServiceSettings>().Links; }

void Open(const std::string& url) { Singleton::Of<Platform::Browser>().Open(url); }

}  // namespace

void OpenStore() { Open(Links().StorePage); }

// The given link is opened if IsWebLink accepts it; an empty default falls back to the settings'
// community page.
void OpenFacebookCommunity(const std::string& link) { Open(Platform::IsWebLink(link) ? link : Links().Community); }

void OpenFacebookCustomerSupport() { Open(Links().Support); }

void OpenDeleteAccount() { Open(Links().DeleteAccount); }

}  // namespace Game::Scripts::CommunityUtils
