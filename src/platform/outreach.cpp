/*
 * Judges an address by its text alone, with no lookup and no full parse of the host.
 */
#include "platform/outreach.h"

#include <algorithm>
#include <cctype>

namespace Hearth::Platform {

bool IsWebLink(std::string_view url) {
  constexpr std::string_view Separator = "://";
  const std::size_t schemeEnd = url.find(Separator);
  if (schemeEnd == std::string_view::npos) return false;

  std::string scheme(url.substr(0, schemeEnd));
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string_view rest = url.substr(schemeEnd + Separator.size());
  const bool isPrintable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/' && isPrintable;
}

}  // namespace Hearth::Platform
