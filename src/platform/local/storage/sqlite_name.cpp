#include "platform/local/storage/sqlite_name.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string_view>

#include "platform/start_refusal.h"

namespace Hearth::Platform {
namespace {

namespace fs = std::filesystem;

// What the system's short names begin with: the handles of this process, each a link to what it holds open.
constexpr std::string_view Handles = "/proc/self/fd/";
constexpr const char* VfsName = "hearth-short-names";

sqlite3_vfs* BaseVfs = nullptr;

// SQLite resolves each link on a file's path, and would resolve the handle's back into the long path that it stands
// for. A short name is taken as it stands: it is whole, and the system resolves it.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  const std::string_view given(name);
  if (!given.starts_with(Handles)) return BaseVfs->xFullPathname(BaseVfs, name, size, out);
  if (given.size() >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, given.data(), given.size());
  out[given.size()] = '\0';
  return SQLITE_OK;
}

// Registered once, beside the default and not in its place, so that every other file is opened as before.
void RegisterVfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    static sqlite3_vfs shortNames{};
    BaseVfs = sqlite3_vfs_find(nullptr);
    shortNames = *BaseVfs;
    shortNames.zName = VfsName;
    shortNames.pNext = nullptr;
    shortNames.xFullPathname = FullPathname;
    sqlite3_vfs_register(&shortNames, 0);
  });
}

// The longer of the path as given and as its links lead, which SQLite reads it by.
std::size_t BytesOf(const fs::path& path) {
  std::error_code error;
  const fs::path given = fs::absolute(path, error);
  const fs::path resolved = fs::weakly_canonical(given, error);
  return std::max(given.string().size(), error ? 0 : resolved.string().size());
}

std::string ShortName(int handle) { return fmt::format("{}{}", Handles, handle); }

// Whether the system's short name of the handle leads to what it holds, as where /proc is not mounted it does not.
bool LeadsThrough(int handle) {
  struct stat held{}, named{};
  return fstat(handle, &held) == 0 && stat(ShortName(handle).c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

bool HasShortNames() {
  const int handle = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  const bool isSo = LeadsThrough(handle);
  close(handle);
  return isSo;
}

[[noreturn]] void RefuseTooLong(const fs::path& path) {
  throw StartRefusal(StartRefusal::Reason::TooLong, path,
                     fmt::format("the path is {} bytes long, more than the {} that SQLite takes, and the system "
                                 "offers no shorter name for it",
                                 BytesOf(path), SqlitePathBytes));
}

}  // namespace

SqliteName::SqliteName(const fs::path& path) : _name(path.string()) {
  if (path.empty() || path == ":memory:" || BytesOf(path) <= SqlitePathBytes) return;
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(fs::absolute(path).parent_path(), error);
  const int handle = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // A folder that is not there holds no file: SQLite says so by the path itself.
  if (handle < 0) return;
  if (!LeadsThrough(handle)) {
    close(handle);
    RefuseTooLong(path);
  }
  _folder = std::shared_ptr<const int>(new int(handle), [](const int* held) {
    close(*held);
    delete held;
  });
  RegisterVfs();
  _name = fmt::format("{}/{}", ShortName(handle), path.filename().string());
}

const char* SqliteName::Vfs() const { return _folder ? VfsName : nullptr; }

// Every byte but the plainest escaped.
std::string SqliteName::Uri(const char* query) const {
  std::string uri = "file:";
  for (const unsigned char byte : _name) {
    if (std::isalnum(byte) || std::strchr("/-._~", byte)) {
      uri += static_cast<char>(byte);
    } else {
      uri += fmt::format("%{:02X}", byte);
    }
  }
  return uri + query;
}

bool SqliteName::CanName(const fs::path& folder, std::size_t within) {
  return HasShortNames() || BytesOf(folder) + within <= SqlitePathBytes;
}

}  // namespace Hearth::Platform
