/*
 * Keeps usage records on disk as JSON arrays until they are delivered. New records go to the
 * current file, which is rewritten whole on each addition, and another file is begun once it holds
 * fifty. BeginUpload hands out the front of the oldest file and EndUpload must follow it; in
 * between, additions go to a separate pending file that is merged back afterwards. Load comes
 * before AddLog, since it chooses the current file.
 */
#include "client/platform/usage_log.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "framework/common/time_util.h"

namespace client {

using namespace engine;
using namespace framework;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t FileLifetime = 14 * TimeUtil::OneDay;

JArray ReadRecords(const fs::path& file) {
    return JArray::OptParse(ReadFile(file).value_or(""));
}

void Write(const fs::path& file, std::string_view text) {
    if (!WriteFile(file, text)) Log::Warning("[TaviGameCenter] Cannot write {}", file.string());
}

void Delete(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

}  // namespace

void UsageLog::Load() {
    curLogFile = GetNextLogFileName();
    if (const std::vector<std::int64_t> ids = GetLogFileIdList(); !ids.empty()) {
        if (const JArray newest = ReadRecords(FileOf(ids.back())); newest.Count() < LOG_BATCH_LIMIT) {
            curLogFile = FileOf(ids.back());
            logList = newest;
        }
    }
    pendingList = ReadRecords(PendingFile());
    MergePendingLog();
}

void UsageLog::AddLog(const JObject& record) {
    if (upload) {
        pendingList.Add(record);
        return Write(PendingFile(), pendingList.ToString());
    }
    CheckLogFull();
    logList.Add(record);
    Write(curLogFile, logList.ToString());
}

void UsageLog::AddFile(std::string_view text) const {
    Write(GetNextLogFileName(), text);
}

std::optional<JArray> UsageLog::BeginUpload() {
    if (upload) return std::nullopt;
    const std::vector<std::int64_t> ids = GetLogFileIdList();
    if (ids.empty()) return std::nullopt;

    upload = Upload{.file = FileOf(ids.front())};
    JArray batch;
    // A file can hold more than one batch, since a merge or AddFile may go past the limit: of 60
    // records, 50 are sent and 10 stay in rest for EndUpload to write back.
    for (const JToken& record : ReadRecords(upload->file)) {
        (batch.Count() < LOG_BATCH_LIMIT ? batch : upload->rest).Add(record);
    }
    return batch;
}

void UsageLog::EndUpload(bool delivered) {
    // Clearing the upload lets AddLog write to the current file again. Without a BeginUpload that
    // returned a batch, value() throws.
    const auto [file, rest] = std::exchange(upload, std::nullopt).value();
    if (delivered) {
        const bool isCurrent = file == curLogFile;
        if (isCurrent) logList = rest;
        if (rest.Count() > 0) {
            Write(file, rest.ToString());
        } else {
            Delete(file);
            if (isCurrent) curLogFile = GetNextLogFileName();
        }
    }
    MergePendingLog();
}

void UsageLog::CheckLogFull() {
    if (logList.Count() < LOG_BATCH_LIMIT) return;
    // The full file is still the current one here, so the purge passes over it however old its id
    // is.
    DeleteExpiredFiles();
    curLogFile = GetNextLogFileName();
    logList.Clear();
}

void UsageLog::MergePendingLog() {
    if (pendingList.Count() == 0) return;
    CheckLogFull();
    for (const JToken& record : pendingList) logList.Add(record);
    pendingList.Clear();
    // Written before the pending file goes: a stop between the two steps leaves records twice
    // rather than losing them.
    Write(curLogFile, logList.ToString());
    Delete(PendingFile());
    CheckLogFull();
}

void UsageLog::DeleteExpiredFiles() const {
    for (const std::int64_t id : GetLogFileIdList()) {
        if (FileOf(id) != curLogFile && id < TimeUtil::Timestamp() - FileLifetime) Delete(FileOf(id));
    }
}

std::vector<std::int64_t> UsageLog::GetLogFileIdList() const {
    std::vector<std::int64_t> ids;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // The name "pending" is no number, so that file does not enter the list.
        if (const auto id = ParseNumber<std::int64_t>(entry.path().filename().string())) ids.push_back(*id);
    }
    std::ranges::sort(ids);
    return ids;
}

fs::path UsageLog::GetNextLogFileName() const {
    std::int64_t id = TimeUtil::Timestamp();
    std::error_code ignored;
    while (fs::exists(FileOf(id), ignored)) ++id;
    return FileOf(id);
}

}  // namespace client
