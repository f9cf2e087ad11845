#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "base/log.h"
#include "platform/files.h"
#include "platform/key_value_store.h"

namespace olvane {
namespace {

// With a write-ahead log, NORMAL commits without waiting for the disk and still survives a killed process.
constexpr const char* SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 16777216;"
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

// A prepared statement of the store's, bound for one use and made ready for the next when it goes.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* handle) : handle(handle) {}
  ~Statement() {
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);
  }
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
  sqlite3_stmt* handle;
};

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Copies the write-ahead log into the database on a thread of its own, with a connection of its own. Done by the
// writer, as SQLite would, it makes one write in a few hundred take milliseconds.
class Checkpointer {
 public:
  explicit Checkpointer(const std::filesystem::path& file) : thread([this, file] { Run(file); }) {}
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  ~Checkpointer() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    thread.join();
  }

  // Called by SQLite after each commit with the pages that the log holds. Commits that follow each other without a
  // pause never let the copy in the background finish, and each then adds to the log: past the most, the committing
  // connection copies the log itself and has the next commit start it again from the beginning.
  static int OnCommit(void* checkpointer, sqlite3* connection, const char* name, int pages) {
    if (pages >= MOST_LOG_PAGES) {
      sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    } else if (pages >= LOG_PAGES) {
      static_cast<Checkpointer*>(checkpointer)->Request();
    }
    return SQLITE_OK;
  }

 private:
  // What SQLite lets the log grow to before it checkpoints by itself.
  static constexpr int LOG_PAGES = 1000;
  static constexpr int MOST_LOG_PAGES = 4 * LOG_PAGES;

  void Request() {
    {
      const std::lock_guard lock(mutex);
      wanted = true;
    }
    wake.notify_one();
  }

  void Run(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    const Database database(handle, &sqlite3_close);
    if (opened == SQLITE_OK) sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return wanted || stopping; });
      if (stopping) return;
      wanted = false;
      lock.unlock();
      // A busy log is copied at a later commit.
      if (opened == SQLITE_OK) sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  bool wanted = false;
  bool stopping = false;
  std::thread thread;  // last, so that it starts with the rest in place
};

class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(std::filesystem::path file) : file(std::move(file)) {}
  ~SqliteStore() override { Close(); }

  bool Contains(std::string_view key) override {
    return Run(SELECT_KEY, [&](Statement& query) { return query.Key(key).Step(); });
  }

  std::optional<Entry> Read(std::string_view key) override {
    return Run(SELECT_ENTRY,
               [&](Statement& query) { return query.Key(key).Step() ? std::optional(query.Row()) : std::nullopt; });
  }

  void Write(std::string_view key, int type, std::string_view bytes) override {
    Run(INSERT, [&](Statement& insert) { insert.Key(key).Value(type, bytes).Step(); });
  }

  void WriteAll(std::span<const Change> changes) override {
    Retried([&] {
      Statement(Prepared(BEGIN)).Step();
      try {
        for (const Change& change : changes) {
          if (change.isDeleted) {
            Statement(Prepared(DELETE_KEY)).Key(change.key).Step();
          } else {
            Statement(Prepared(INSERT)).Key(change.key).Value(change.type, change.bytes).Step();
          }
        }
        Statement(Prepared(COMMIT)).Step();
      } catch (...) {
        if (database && !sqlite3_get_autocommit(database.get())) {
          sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
      }
    });
  }

  void Delete(std::string_view key) override {
    Run(DELETE_KEY, [&](Statement& remove) { remove.Key(key).Step(); });
  }

  void Clear() override {
    Run(DELETE_ALL, [](Statement& remove) { remove.Step(); });
  }

 private:
  // The statements, prepared once a connection.
  enum Sql { SELECT_KEY, SELECT_ENTRY, INSERT, DELETE_KEY, DELETE_ALL, BEGIN, COMMIT, SQL_COUNT };
  static constexpr const char* SQL[SQL_COUNT] = {
      "SELECT 1 FROM entries WHERE key = ?1",
      "SELECT type, value FROM entries WHERE key = ?1",
      "INSERT OR REPLACE INTO entries VALUES (?1, ?2, ?3)",
      "DELETE FROM entries WHERE key = ?1",
      "DELETE FROM entries",
      "BEGIN IMMEDIATE",
      "COMMIT",
  };

  template <class Use>
  std::invoke_result_t<Use, Statement&> Run(Sql sql, Use use) {
    return Retried([&] {
      Statement statement(Prepared(sql));
      return use(statement);
    });
  }

  // Runs `attempt` again on an empty file when this one turns out to be damaged.
  template <class Attempt>
  std::invoke_result_t<Attempt> Retried(Attempt attempt) {
    try {
      return attempt();
    } catch (const DamagedFile& damage) {
      Log::Warning(file.string() + " is damaged and starts empty: " + damage.what());
    }
    Discard();
    return attempt();
  }

  sqlite3_stmt* Prepared(Sql sql) {
    sqlite3* connection = Connection();
    if (!prepared[sql]) {
      Check(sqlite3_prepare_v3(connection, SQL[sql], -1, SQLITE_PREPARE_PERSISTENT, &prepared[sql], nullptr));
    }
    return prepared[sql];
  }

  sqlite3* Connection() {
    if (database) return database.get();
    // The library opens these by itself, and would wait on a pipe for good or write where a link leads.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) RemoveIfNotRegular(file.string() + suffix);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Database opened(handle, &sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    // A value past it, written there by another hand, fails as it is read, before any of it is copied.
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, static_cast<int>(MOST_STORED_BYTES));
    Check(sqlite3_exec(handle, SET_UP, nullptr, nullptr, nullptr));
    checkpointer = std::make_unique<Checkpointer>(file);
    sqlite3_wal_hook(handle, &Checkpointer::OnCommit, checkpointer.get());
    database = std::move(opened);
    return handle;
  }

  void Close() {
    for (sqlite3_stmt*& statement : prepared) {
      sqlite3_finalize(statement);
      statement = nullptr;
    }
    if (database) sqlite3_wal_hook(database.get(), nullptr, nullptr);
    checkpointer.reset();
    database.reset();
  }

  void Discard() {
    Close();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
  }

  std::filesystem::path file;
  Database database{nullptr, &sqlite3_close};
  std::unique_ptr<Checkpointer> checkpointer;
  sqlite3_stmt* prepared[SQL_COUNT] = {};
};

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(std::filesystem::path file) {
  return std::make_unique<SqliteStore>(std::move(file));
}

}  // namespace olvane
