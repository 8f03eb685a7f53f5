/*
 * Encodes and decodes URL-encoded forms and builds backend URLs. SetForm and ParseForm mirror each
 * other through Escape and Unescape, and BackendUrl picks the scheme by what IsLoopback says of
 * the host. No name is looked up here: a host is judged by its text alone.
 */
#include "platform/http/http_client.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Hearth::Platform {
namespace {

std::string Escape(std::string_view text) {
  std::string escaped;
  // Unsigned, since isalnum is undefined for a negative char. A text of "a b&" becomes "a%20b%26".
  for (const unsigned char c : text) {
    const bool isPlain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must be there and be hex: %41 gives A, while in %4G only one digit is read, so
    // the percent sign stays and the scan goes on after it.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace

void HttpRequest::SetForm(const HttpFields& fields) {
  Method = HttpMethod::Post;
  Headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  Body.clear();
  for (const auto& [name, value] : fields) {
    if (!Body.empty()) Body += '&';
    Body += Escape(name) + '=' + Escape(value);
  }
}

bool IsLoopback(std::string_view host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  // A name such as 127.0.0.1.example.com is not.
  in_addr address{};
  return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == 127;
}

std::string BackendUrl(std::string_view host, int port, std::string_view route) {
  // Requests carry player ids and gift codes: only a server on this machine is spoken to in the clear.
  const char* scheme = IsLoopback(host) ? "http" : "https";
  // An IPv6 address is bracketed in a URL, so that its colons are not taken for the port's.
  if (host.find(':') != std::string_view::npos && !host.starts_with('['))
    return fmt::format("{}://[{}]:{}/{}", scheme, host, port, route);
  return fmt::format("{}://{}:{}/{}", scheme, host, port, route);
}

HttpFields ParseForm(std::string_view body) {
  HttpFields fields;
  while (!body.empty()) {
    const std::string_view field = body.substr(0, body.find('&'));
    // Skips the field and its '&', but no further than the end: of "a=1&b=2" it removes four
    // bytes, then three.
    body.remove_prefix(std::min(field.size() + 1, body.size()));
    const std::size_t equals = field.find('=');
    // A field without '=' is dropped; a second '=' stays in the value.
    if (equals != std::string_view::npos) {
      fields.emplace_back(Unescape(field.substr(0, equals)), Unescape(field.substr(equals + 1)));
    }
  }
  return fields;
}

std::string FindField(const HttpFields& fields, std::string_view name) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [key, value] : fields) {
    if (std::ranges::equal(key, name, sameLetter)) return value;
  }
  return {};
}

}  // namespace Hearth::Platform
