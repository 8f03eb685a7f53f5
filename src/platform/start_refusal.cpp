/*
 * Keeps at most one refusal, and the folder that completes relative paths, in one shared object
 * from the singleton registry. RefuseStart fills the slot and TakeStartRefusal empties it while
 * leaving the folder in place. The folder has to be set first for a refusal to be completed with
 * it.
 */
#include "platform/start_refusal.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace Hearth::Platform {
namespace {

struct PendingRefusal {
  static constexpr bool OutlivesReset = true;
  std::optional<StartRefusal> Refusal;
  std::filesystem::path Folder;
};

}  // namespace

StartRefusal::StartRefusal(Reason reason, std::filesystem::path path, const std::string& detail)
    : ServiceError(path.empty() ? detail : fmt::format("{}: {}", path.string(), detail)),
      Why(reason),
      Path(std::move(path)),
      Detail(detail) {}

void RefuseStart(StartRefusal refusal) {
  auto& [pending, folder] = Engine::Singleton::Of<PendingRefusal>();
  // An empty path counts as relative too, so a refusal without a file comes to name the folder.
  if (refusal.Path.is_relative() && !folder.empty()) {
    refusal = StartRefusal(refusal.Why, folder / refusal.Path, refusal.Detail);
  }
  Engine::Log::Error("The game cannot go on: {}", refusal.what());
  if (!pending) pending.emplace(std::move(refusal));
}

std::optional<StartRefusal> TakeStartRefusal() {
  auto* pending = Engine::Singleton::Find<PendingRefusal>();
  return pending ? std::exchange(pending->Refusal, std::nullopt) : std::nullopt;
}

void SetRefusedFolder(std::filesystem::path folder) {
  Engine::Singleton::Of<PendingRefusal>().Folder = std::move(folder);
}

}  // namespace Hearth::Platform
