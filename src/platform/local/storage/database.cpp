#include "platform/local/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

// How long to wait for another process's transaction.
constexpr int BusyMilliseconds = 5000;

void Bind(SQLite::Statement& statement, Database::Parameters parameters) {
  int index = 0;
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { statement.bind(++index, value); }, parameter);
  }
}

}  // namespace

template <class Action>
auto Database::Checked(Action action) {
  try {
    return action();
  } catch (const SQLite::Exception& failure) {
    throw ServiceError(fmt::format("{}: {}", _path.string(), failure.what()));
  }
}

Database::Database(std::filesystem::path path, int version, const char* schema)
    : _path(path.empty() ? ":memory:" : std::move(path)) {
  Checked([&] {
    _connection = std::make_unique<SQLite::Database>(_path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     BusyMilliseconds);
    Prepare(version, schema);
  });
}

Database::~Database() = default;

void Database::Prepare(int version, const char* schema) {
  if (SelectOne("PRAGMA quick_check") != "ok") throw SQLite::Exception("the database is damaged");
  Transact([&] {
    const int found = _connection->execAndGet("PRAGMA user_version").getInt();
    if (found == version) return;
    if (found > version) throw SQLite::Exception("the database is from a newer version of the game");
    if (SelectOne("SELECT name FROM sqlite_master")) throw SQLite::Exception("the database is not this game's");
    _connection->exec(schema);
    _connection->exec(fmt::format("PRAGMA user_version = {}", version));
  });
  // A commit outlives a killed process at once, and no frame waits for the disk.
  _connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

int Database::Execute(const char* sql, Parameters parameters) {
  return Checked([&] {
    SQLite::Statement statement(*_connection, sql);
    Bind(statement, parameters);
    return statement.exec();
  });
}

std::vector<Database::Row> Database::Select(const char* sql, Parameters parameters) {
  return Checked([&] {
    SQLite::Statement statement(*_connection, sql);
    Bind(statement, parameters);
    std::vector<Row> rows;
    while (statement.executeStep()) {
      Row& row = rows.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(statement.getColumn(i).getString());
    }
    return rows;
  });
}

std::optional<std::string> Database::SelectOne(const char* sql, Parameters parameters) {
  std::vector<Row> rows = Select(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().front());
}

void Database::Transact(const std::function<void()>& changes) {
  Checked([&] {
    SQLite::Transaction transaction(*_connection, SQLite::TransactionBehavior::IMMEDIATE);
    changes();
    transaction.commit();
  });
}

}  // namespace Hearth::Platform
