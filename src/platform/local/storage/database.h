// One SQLite file with a schema version. Every failure is a ServiceError that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace Hearth::Platform {

class Database {
 public:
  using Parameters = std::initializer_list<std::variant<std::int64_t, std::string>>;
  using Row = std::vector<std::string>;

  // An empty path is a database in memory. A damaged file, or one from a newer version, is refused untouched.
  Database(std::filesystem::path path, int version, const char* schema);
  ~Database();

  // Returns the number of rows changed.
  int Execute(const char* sql, Parameters parameters = {});
  // Every column comes back as text.
  std::vector<Row> Select(const char* sql, Parameters parameters = {});
  std::optional<std::string> SelectOne(const char* sql, Parameters parameters = {});

  // Holds the write lock from the start, so what `changes` reads cannot change under it. An exception undoes it all.
  void Transact(const std::function<void()>& changes);

 private:
  void Prepare(int version, const char* schema);
  template <class Action>
  auto Checked(Action action);

  std::filesystem::path _path;
  std::unique_ptr<SQLite::Database> _connection;
};

}  // namespace Hearth::Platform
