#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "base/log.h"
#include "platform/key_value_store.h"

namespace olvane {
namespace {

// With a write-ahead log, NORMAL commits without waiting for the disk and still survives a killed process.
constexpr const char* SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value BLOB NOT NULL)";
constexpr int BUSY_TIMEOUT_MS = 250;

struct DamagedFile : StorageError {
  using StorageError::StorageError;
};

void Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain SQL error means that the file's table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedFile(sqlite3_errstr(result));
  }
  throw StorageError(sqlite3_errstr(result));
}

// SQLite binds a null pointer as NULL rather than as an empty value.
const char* NonNull(std::string_view text) { return text.empty() ? "" : text.data(); }

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr)); }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Key(std::string_view key) {
    Check(sqlite3_bind_text64(handle, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
  }

  Statement& Value(int type, std::string_view bytes) {
    Check(sqlite3_bind_int(handle, 2, type));
    Check(sqlite3_bind_blob64(handle, 3, NonNull(bytes), bytes.size(), SQLITE_STATIC));
    return *this;
  }

  // True when a row came back.
  bool Step() {
    const int result = sqlite3_step(handle);
    Check(result);
    return result == SQLITE_ROW;
  }

  KeyValueStore::Entry Row() const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, 1));
    return {sqlite3_column_int(handle, 0), bytes ? std::string(bytes, sqlite3_column_bytes(handle, 1)) : ""};
  }

 private:
  sqlite3_stmt* handle = nullptr;
};

class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(std::filesystem::path file) : file(std::move(file)) {}

  bool Contains(std::string_view key) override {
    return Run("SELECT 1 FROM entries WHERE key = ?1", [&](Statement& query) { return query.Key(key).Step(); });
  }

  std::optional<Entry> Read(std::string_view key) override {
    return Run("SELECT type, value FROM entries WHERE key = ?1",
               [&](Statement& query) { return query.Key(key).Step() ? std::optional(query.Row()) : std::nullopt; });
  }

  void Write(std::string_view key, int type, std::string_view bytes) override {
    Run("INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3)",
        [&](Statement& insert) { insert.Key(key).Value(type, bytes).Step(); });
  }

  void Delete(std::string_view key) override {
    Run("DELETE FROM entries WHERE key = ?1", [&](Statement& remove) { remove.Key(key).Step(); });
  }

  void Clear() override {
    Run("DELETE FROM entries", [](Statement& remove) { remove.Step(); });
  }

 private:
  using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

  template <class Use>
  std::invoke_result_t<Use, Statement&> Run(const char* sql, Use use) {
    try {
      Statement statement(Connection(), sql);
      return use(statement);
    } catch (const DamagedFile& damage) {
      Log::Warning(file.string() + " is damaged and starts empty: " + damage.what());
    }
    Discard();
    Statement statement(Connection(), sql);
    return use(statement);
  }

  sqlite3* Connection() {
    if (database) return database.get();
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    Database opened(handle, &sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    Check(sqlite3_exec(handle, SET_UP, nullptr, nullptr, nullptr));
    database = std::move(opened);
    return handle;
  }

  void Discard() {
    database.reset();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
  }

  std::filesystem::path file;
  Database database{nullptr, &sqlite3_close};
};

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(std::filesystem::path file) {
  return std::make_unique<SqliteStore>(std::move(file));
}

}  // namespace olvane
