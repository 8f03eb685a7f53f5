// The name by which SQLite opens a file. SQLite takes a path of at most 504 bytes, links resolved, so that its
// journal's name stays within 512, far fewer than the system takes, and refuses a longer one as a file that cannot be
// opened. Such a file is opened through a handle on its folder, which this holds, by a short name of the system's that
// leads through the handle (/proc/self/fd/N/FILE), which SQLite is told to take as it stands. Its journals lie beside
// it by the same way.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Hearth::Platform {

// The bytes of a path that SQLite takes, links resolved.
inline constexpr std::size_t SqlitePathBytes = 504;

class SqliteName {
 public:
  // A StartRefusal, which is a ServiceError, where the path is too long and the system offers no short name.
  explicit SqliteName(const std::filesystem::path& path);

  // What to give SQLite as the file's name: the path itself where SQLite takes it.
  const std::string& Name() const { return _name; }
  // The way of opening it to give SQLite: none for its own.
  const char* Vfs() const;
  // The name as a URI, with `query` after it.
  std::string Uri(const char* query) const;

  // Whether each file in `folder`, whose name, with a folder between them, takes at most `within` bytes of its own,
  // can be given to SQLite: so where its path is short enough, or the system offers short names.
  static bool CanName(const std::filesystem::path& folder, std::size_t within);

 private:
  // The folder's handle, open for as long as any connection made by the name lives.
  std::shared_ptr<const int> _folder;
  std::string _name;
};

}  // namespace Hearth::Platform
