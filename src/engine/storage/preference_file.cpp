#include "engine/storage/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long a write waits for somebody who is looking at the database with another program.
constexpr int BusyMilliseconds = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void Bind(sqlite3_stmt* statement, int index, int number) {
    sqlite3_bind_int(statement, index, number);
}

void Bind(sqlite3_stmt* statement, int index, float number) {
    sqlite3_bind_double(statement, index, number);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

bool PassesCheck(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW && TextAt(check.get(), 0) == "ok";
}

std::optional<PreferenceEntries> ReadEntries(sqlite3* database) {
    const Statement rows = Prepare(database, "SELECT name, value FROM prefs");
    if (!rows) return std::nullopt;
    PreferenceEntries entries;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        entries.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }
    if (result != SQLITE_DONE) return std::nullopt;
    return entries;
}

bool WriteChanges(sqlite3* database, const PreferenceChanges& changes) {
    const Statement put = Prepare(database, "INSERT OR REPLACE INTO prefs(name, value) VALUES(?, ?)");
    const Statement remove = Prepare(database, "DELETE FROM prefs WHERE name = ?");
    if (!put || !remove) return false;
    for (const auto& [name, value] : changes) {
        sqlite3_stmt* statement = value ? put.get() : remove.get();
        Bind(statement, 1, name);
        if (value) std::visit([&](const auto& content) { Bind(statement, 2, content); }, *value);
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
        sqlite3_reset(statement);
    }
    return true;
}

std::runtime_error Unusable(const fs::path& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("Progress cannot be saved in {}: {}.", folder.string(), reason));
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : path(folder / "prefs.db"), safetyCopy(folder / "prefs.db.good"), database(nullptr, sqlite3_close) {
    try {
        fs::create_directories(folder);
        lock.emplace(folder / "lock");
    } catch (const std::system_error& error) {
        throw Unusable(folder, error.code().message());
    }
    if (!lock->TryLock()) throw std::runtime_error("Another copy of the game is already running.");
}

PreferenceFile::Content PreferenceFile::Load() {
    if (auto entries = OpenUnlessDamaged()) {
        RenewSafetyCopy();
        return {std::move(*entries), Origin::Intact};
    }

    // The damaged file is replaced in one step: with no file at all, the next start would begin a new game.
    const auto replaceWith = [&](std::string_view bytes) {
        SetAside();
        if (!WriteFile(path, bytes)) throw Unusable(path.parent_path(), "the damaged file cannot be replaced");
        return OpenUnlessDamaged();
    };
    if (const auto copy = ReadFile(safetyCopy)) {
        if (auto entries = replaceWith(*copy)) return {std::move(*entries), Origin::SafetyCopy};
        fs::remove(safetyCopy);
    }
    if (!replaceWith("")) throw Unusable(path.parent_path(), "a new file cannot be started");
    return {{}, Origin::Lost};
}

std::optional<PreferenceEntries> PreferenceFile::OpenUnlessDamaged() {
    if (!fs::exists(path)) {
        fs::remove(safetyCopy);  // Deleting the database is how a player starts again.
        if (!WriteFile(path, "")) throw Unusable(path.parent_path(), "the folder cannot be written to");
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database.reset(opened);
    if (result != SQLITE_OK) throw Unusable(path.parent_path(), sqlite3_errstr(result));
    sqlite3_busy_timeout(opened, BusyMilliseconds);

    // Once there has been a good start, a file without the table has been emptied: it is not new.
    const bool hasTable =
        fs::exists(safetyCopy) || Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value)");
    if (hasTable && PassesCheck(opened)) {
        if (auto entries = ReadEntries(opened)) return entries;
    }

    // These say something about the disk or the moment, and nothing about the file.
    const int error = sqlite3_errcode(opened);
    for (const int passing : {SQLITE_BUSY, SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN, SQLITE_NOMEM}) {
        if (error == passing) throw Unusable(path.parent_path(), sqlite3_errstr(error));
    }
    database.reset();
    return std::nullopt;
}

void PreferenceFile::SetAside() {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (fs::copy_file(path, aside, fs::copy_options::skip_existing)) return;
    }
}

void PreferenceFile::RenewSafetyCopy() {
    // On a full disk the older copy stays, which is the best there is.
    if (const auto bytes = ReadFile(path)) std::ignore = WriteFile(safetyCopy, *bytes);
}

bool PreferenceFile::Write(const PreferenceChanges& changes) {
    sqlite3* open = database.get();
    if (Execute(open, "BEGIN IMMEDIATE") && WriteChanges(open, changes) && Execute(open, "COMMIT")) return true;
    Execute(open, "ROLLBACK");
    return false;
}

}  // namespace engine
