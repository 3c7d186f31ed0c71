/*
 * Keeps the preferences in memory and mirrors them in an SQLite file. Open loads the whole table
 * into g_values; the getters and setters then work on memory alone, while g_changedKeys gathers
 * what Save has to write in one transaction. Open has to run before changes can be saved, and it
 * drops those still pending. A damaged file is moved aside and replaced by a new store.
 */
#include "engine/prefs/prefs.h"

#include <unordered_set>
#include <variant>

#include <sqlite3.h>

#include "base/log.h"
#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

using Stored = std::variant<int, float, std::string>;

// What SQLite says of a file that is no store of ours: not a database, damaged, or of another shape.
class DamagedStore : public Error {
public:
    using Error::Error;
};

class Database {
public:
    explicit Database(const Path& file) : m_file(file) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open(file.c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check lets the message be read from it and closes it when Check throws.
        m_connection.reset(connection);
        Check(status);
        // Set before the first statement, so that this one too waits up to 200 ms for another
        // process's lock instead of failing at once.
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        // In WAL mode this survives any death of the process without a sync in every frame that saves.
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        // The value column has no declared type, so SQLite keeps each value's kind: the float 3
        // stays a real and does not come back as an integer. Cell relies on this.
        Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); COMMIT");
    }

    std::unordered_map<std::string, Stored> ReadAll() {
        // A file cut short reads well up to the first missing page.
        if (const Statement check = Prepare("PRAGMA quick_check(1)");
            Check(sqlite3_step(check.get())) != SQLITE_ROW || Text(check, 0) != "ok") {
            throw DamagedStore(ErrorKind::Io, fmt::format("Cannot use '{}': {}", m_file.string(), Text(check, 0)));
        }
        std::unordered_map<std::string, Stored> values;
        const Statement select = Prepare("SELECT key, value FROM prefs");
        while (Check(sqlite3_step(select.get())) == SQLITE_ROW) values[Text(select, 0)] = Cell(select, 1);
        return values;
    }

    // Keys without a value are deleted.
    void Write(const std::unordered_set<std::string>& keys, const std::unordered_map<std::string, Stored>& values) {
        // Either all the keys are written or none, so the file never holds half of a save.
        try {
            Execute("BEGIN IMMEDIATE");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                WriteOne(key, found == values.end() ? nullptr : &found->second);
            }
            Execute("COMMIT");
        } catch (const Error&) {
            // Calls SQLite directly, not through Execute, because a rollback that fails, as when
            // BEGIN itself did, must not replace the error that is rethrown.
            sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
    static constexpr int kBusyMilliseconds = 200;

    static std::string Text(const Statement& row, int column) {
        // The text must be fetched before its size, since fetching may convert the value and
        // change the byte count. Building the string from both keeps zero bytes inside it.
        const unsigned char* text = sqlite3_column_text(row.get(), column);
        return {text, text + sqlite3_column_bytes(row.get(), column)};
    }
    static Stored Cell(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
            // Each float fits a double exactly, so a stored value comes back unchanged.
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
            default: return Text(row, column);
        }
    }
    static void Bind(const Statement& statement, int index, int value) {
        sqlite3_bind_int(statement.get(), index, value);
    }
    static void Bind(const Statement& statement, int index, float value) {
        sqlite3_bind_double(statement.get(), index, value);
    }
    static void Bind(const Statement& statement, int index, const std::string& text) {
        // SQLITE_STATIC means that SQLite makes no copy, so the text must outlive the statement.
        // In WriteOne the key and value do.
        sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    void WriteOne(const std::string& key, const Stored* value) {
        const Statement statement =
            Prepare(value ? "REPLACE INTO prefs VALUES(?, ?)" : "DELETE FROM prefs WHERE key=?");
        Bind(statement, 1, key);
        // The visit picks the Bind overload by the kind held, which decides the kind stored. A
        // delete has no second parameter.
        if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
        Check(sqlite3_step(statement.get()));
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }
    void Execute(const char* sql) { Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr)); }
    // Returns the good statuses, so that callers can tell a row from the end, and sorts the
    // failures into two kinds. Open replaces the store only for DamagedStore.
    int Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
        const std::string message =
            fmt::format("Cannot use '{}': {}", m_file.string(), sqlite3_errmsg(m_connection.get()));
        // A locked or unreadable file is not damaged, and stays as it is.
        const int primary = status & 0xff;
        // SQLITE_ERROR covers a table of another shape, where a statement names a column that is
        // not there. The low byte is the primary code: 267 is 256 + 11, which counts as
        // SQLITE_CORRUPT.
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR)
            throw DamagedStore(ErrorKind::Io, message);
        throw Error(ErrorKind::Io, message);
    }

    Path m_file;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_connection{nullptr, sqlite3_close};
};

std::optional<Database> g_database;
std::unordered_map<std::string, Stored> g_values;
// Keys touched since the last save. One that is missing from g_values was deleted, and Write
// removes its row.
std::unordered_set<std::string> g_changedKeys;

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = g_values.find(key);
    if (found == g_values.end()) return fallback;
    // Kinds are not converted: after SetInt("a", 5), GetFloat("a", 1) gives 1 and warns. The set
    // of warned keys below exists once for each T.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // Once, so that a script that asks every frame does not fill the log.
    static std::unordered_set<std::string> s_warned;
    if (s_warned.insert(key).second)
        Log::Warning("The stored '{}' holds another kind of value, so it reads as its default.", key);
    return fallback;
}

void Set(const std::string& key, Stored value) {
    const auto [entry, isNew] = g_values.try_emplace(key);
    // A new entry begins as the int 0, so without the check of `isNew` a first value of 0 would
    // pass for unchanged and never be saved. The comparison includes the kind, so 1 and 1.0f
    // differ.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    g_changedKeys.insert(key);
}

// Moves the file and its log aside, byte for byte, so that a new store can take their place. SQLite may have removed
// the log on the failed open, so it comes from the link made before.
void KeepAside(const Path& file, const Path& logLink, const DamagedStore& damage) {
    const Path kept = DamagedName(file);
    std::error_code error;
    // If the log is still there, both names mean the same file, and a POSIX rename then changes
    // nothing; Open removes the link afterwards.
    if (std::filesystem::exists(logLink, error)) std::filesystem::rename(logLink, file.string() + "-wal");
    // The side files must go along, or SQLite would take them for those of the new store.
    for (const char* part : {"", "-wal", "-shm"}) {
        if (std::error_code error; std::filesystem::exists(file.string() + part, error))
            std::filesystem::rename(file.string() + part, kept.string() + part);
    }
    Log::Error("{}. It is kept as '{}', and a new store takes its place.", damage.what(), kept.string());
}

}  // namespace

void Prefs::Open(const Path& file) {
    // Closes any earlier store before its files are touched.
    g_database.reset();
    const Path logLink = file.string() + "-wal.opening";
    std::error_code error;
    // A link left by an opening that failed would keep the next line from making a new one.
    std::filesystem::remove(logLink, error);
    // A second name for the log, which keeps its content if SQLite deletes the first. Errors are
    // ignored, since there is often no log.
    std::filesystem::create_hard_link(file.string() + "-wal", logLink, error);
    try {
        g_values = g_database.emplace(file).ReadAll();
    } catch (const DamagedStore& damage) {
        // The connection has to be closed before its files are moved.
        g_database.reset();
        KeepAside(file, logLink, damage);
        // Outside the try block, so a second failure goes to the caller.
        g_values = g_database.emplace(file).ReadAll();
    }
    std::filesystem::remove(logLink, error);
    g_changedKeys.clear();
}

int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

float Prefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

bool Prefs::HasKey(const std::string& key) { return g_values.contains(key); }

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : g_values) keys.push_back(key);
    // The map has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(keys);
    return keys;
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }

void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }

void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

int Prefs::GetOrSetInt(const std::string& key, int initial) {
    // A key that holds another kind counts as present: it is not overwritten, and the result is
    // `initial`.
    if (!HasKey(key)) SetInt(key, initial);
    return GetInt(key, initial);
}

void Prefs::DeleteKey(const std::string& key) {
    if (g_values.erase(key)) g_changedKeys.insert(key);
}

void Prefs::DeleteAll() {
    // Noting the keys is what makes the next save delete their rows; emptying the map alone would
    // leave them in the file.
    for (const auto& [key, value] : std::exchange(g_values, {})) g_changedKeys.insert(key);
}

bool Prefs::Save() {
    if (g_changedKeys.empty()) return true;
    return Guarded([] {
        Require(g_database).Write(g_changedKeys, g_values);
        // Reached only if Write did not throw, so after a failure the keys stay noted for the next
        // save.
        g_changedKeys.clear();
    });
}

void DescribePrefs(TypeRegistry& types) {
    types.Facade("Prefs")
        .Static("GetInt", &Prefs::GetInt, {"key", "fallback"}, {0})
        .Static("GetFloat", &Prefs::GetFloat, {"key", "fallback"}, {0.f})
        .Static("GetString", &Prefs::GetString, {"key", "fallback"}, {""})
        .Static("HasKey", &Prefs::HasKey, {"key"})
        .Static("SetInt", &Prefs::SetInt, {"key", "value"})
        .Static("SetFloat", &Prefs::SetFloat, {"key", "value"})
        .Static("SetString", &Prefs::SetString, {"key", "value"})
        .Static("DeleteKey", &Prefs::DeleteKey, {"key"})
        .Static("Save", &Prefs::Save);
}

}  // namespace brannock::engine
