#include "engine/storage/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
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

// The entries of a database that is only read, or nothing when it is missing or damaged.
std::optional<PreferenceEntries> ReadEntriesOf(const fs::path& file) {
    sqlite3* opened = nullptr;
    // Immutable: nothing is written beside it, not even a journal.
    std::string uri = "file:";
    for (const char letter : file.string()) {
        uri +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
    }
    uri += "?immutable=1";
    const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    if (result != SQLITE_OK || !PassesCheck(opened)) return std::nullopt;
    return ReadEntries(opened);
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
        // The folder and not a file in it: a lock file can be deleted under a running game.
        lock.emplace(folder);
    } catch (const std::system_error& error) {
        throw Unusable(folder, error.code().message());
    }
    if (!lock->TryLock()) throw FolderInUse();
}

PreferenceFile::Content PreferenceFile::Load() {
    try {
        // Only a file can be opened or copied; whatever else stands in the way is kept under another name.
        const auto isOther = [](const fs::path& file) {
            const fs::file_status status = fs::status(file);
            // A link that leads nowhere is no missing file: taken for one, it would start a new game over the copy.
            return fs::exists(status) ? !fs::is_regular_file(status) : fs::is_symlink(fs::symlink_status(file));
        };
        if (isOther(safetyCopy)) SetAside(safetyCopy);
        if (isOther(path)) {
            SetAside(path);
            return Restore();
        }
        if (!fs::exists(path)) {
            fs::remove(safetyCopy);  // Deleting the database is how a player starts again.
            if (!WriteFile(path, "")) throw Unusable(path.parent_path(), "the folder cannot be written to");
            return {*OpenUnlessDamaged(true), {}, Origin::Intact};
        }
        // Before the first good start, a file without the table is one that was never finished.
        if (auto entries = OpenUnlessDamaged(!fs::exists(safetyCopy))) {
            return {std::move(*entries), ReadEntriesOf(safetyCopy).value_or(PreferenceEntries()), Origin::Intact};
        }
        return Restore();
    } catch (const fs::filesystem_error& error) {
        throw Unusable(path.parent_path(), error.code().message());
    }
}

PreferenceFile::Content PreferenceFile::Restore() {
    // The damaged file is replaced in one step: with no file at all, the next start would begin a new game.
    const auto replaceWith = [&](std::string_view bytes, bool isNew) {
        if (fs::exists(path)) SetAside(path);
        if (!WriteFile(path, bytes)) throw Unusable(path.parent_path(), "the damaged file cannot be replaced");
        return OpenUnlessDamaged(isNew);
    };
    if (const auto copy = ReadFile(safetyCopy)) {
        if (auto entries = replaceWith(*copy, false)) return {*entries, *entries, Origin::SafetyCopy};
        SetAside(safetyCopy);
    }
    if (!replaceWith("", true)) throw Unusable(path.parent_path(), "a new file cannot be started");
    return {{}, {}, Origin::Lost};
}

std::optional<PreferenceEntries> PreferenceFile::OpenUnlessDamaged(bool isNew) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database.reset(opened);
    if (result != SQLITE_OK) throw Unusable(path.parent_path(), sqlite3_errstr(result));
    if (sqlite3_db_readonly(opened, "main") == 1) throw Unusable(path.parent_path(), "the saved game is read-only");
    sqlite3_busy_timeout(opened, BusyMilliseconds);

    // A file without the table that is not new has been emptied.
    const bool hasTable = Execute(opened, isNew ? "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value)"
                                                : "SELECT 1 FROM prefs LIMIT 1");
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

void PreferenceFile::SetAside(const fs::path& file) {
    // The database is copied, because it is replaced in one step; the rest is moved out of the way.
    const bool copies = file == path && fs::is_regular_file(file);
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(fs::symlink_status(aside))) continue;
        if (copies) {
            fs::copy_file(file, aside);
        } else {
            fs::rename(file, aside);
        }
        return;
    }
}

void PreferenceFile::RenewSafetyCopy() {
    // On a full disk the older copy stays, which is the best there is.
    if (const auto bytes = ReadFile(path)) std::ignore = WriteFile(safetyCopy, *bytes);
}

PreferenceFile::Fault PreferenceFile::Write(const PreferenceChanges& changes) {
    // The journal would go to whatever stands at the folder's name now, and the database to where the folder went.
    if (!lock->IsAt(path.parent_path())) return Fault::Moved;
    sqlite3* open = database.get();
    if (Execute(open, "BEGIN IMMEDIATE") && WriteChanges(open, changes) && Execute(open, "COMMIT")) return Fault::None;
    const int error = sqlite3_extended_errcode(open), systemError = sqlite3_system_errno(open);
    Execute(open, "ROLLBACK");
    const auto isAny = [](int code, std::initializer_list<int> codes) { return std::ranges::count(codes, code) > 0; };
    // A write cut short by the size limit of a file comes back as a failed write, with no reason given.
    if (isAny(error & 0xff, {SQLITE_FULL}) || error == SQLITE_IOERR_WRITE ||
        isAny(systemError, {ENOSPC, EDQUOT, EFBIG})) {
        return Fault::Full;
    }
    if (isAny(error & 0xff, {SQLITE_READONLY, SQLITE_PERM, SQLITE_CANTOPEN}) ||
        isAny(systemError, {EACCES, EPERM, EROFS})) {
        return Fault::ReadOnly;
    }
    return Fault::Other;
}

}  // namespace engine
