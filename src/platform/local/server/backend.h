// The game's backend: server time and location, gift codes, and ranking groups. The game calls it in-process, and
// `hearth-admin serve` offers it over HTTP.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/documents/value.h"
#include "platform/http/http_client.h"

namespace Hearth::Platform {

struct DataFolder;
class ServerDocuments;

class Backend {
 public:
  Backend(DataFolder& folder, ServerDocuments& documents) : _folder(folder), _documents(documents) {}

  // A request that is malformed or wrongly signed gets its error code and changes nothing.
  HttpResponse Handle(std::string_view route, const HttpRequest& request);

 private:
  struct Placement {
    int EventType = 0;
    std::int64_t Season = 0;
    std::string PlayerId;
    int Tier = 0;
  };

  Value GetLocation(const HttpRequest& request) const;
  Value RedeemGiftCode(const HttpRequest& request, bool isClaim);
  Value GetRankingId(const HttpRequest& request);
  std::string Place(const Placement& placement);
  // The schedule's entry of that event and season, where it is running or next.
  std::optional<Value> ScheduledEvent(const Placement& placement) const;
  Value NewBoard(const std::string& id, const Placement& placement) const;

  DataFolder& _folder;
  ServerDocuments& _documents;
};

}  // namespace Hearth::Platform
