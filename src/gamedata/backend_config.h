// Where each backend call goes and how it is signed. The tables give addresses and versions; their key columns ship
// empty and are filled from the install's settings, which may also name other hosts.
#pragma once

#include <string>
#include <vector>

namespace Com::Orvan::Vode {

struct BackendEndpoint {
  std::string Host;
  int Port = 0;
  int ApiVersion = 0;
  int GameId = 0;  // Gift codes only.
  std::string PublicKey;
  std::string SecretKey;
};

namespace BackendConfig {

std::vector<BackendEndpoint> Location();
BackendEndpoint GiftCode();
BackendEndpoint Ranking();

}  // namespace BackendConfig

}  // namespace Com::Orvan::Vode
