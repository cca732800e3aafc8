// The usage records that wait for their upload, in a folder of small files named by the second at which each began.
#pragma once

#include <filesystem>
#include <optional>

#include "framework/json/json.h"

namespace client {

class UsageLog {
public:
    static constexpr int LOG_BATCH_LIMIT = 50;

    explicit UsageLog(std::filesystem::path eventFolder) : folder(std::move(eventFolder)) {}

    // Goes on with the newest file, and takes in the records that the last run left pending.
    void Load();
    void AddLog(const framework::JObject& record);
    // Stores an earlier release's records as a file of their own.
    void AddFile(std::string_view text) const;

    // The oldest records; nothing when there are none, or while an upload is in flight.
    std::optional<framework::JArray> BeginUpload();
    void EndUpload(bool delivered);

private:
    struct Upload {
        std::filesystem::path file;
        framework::JArray rest;
    };

    void CheckLogFull();
    void MergePendingLog();
    void DeleteExpiredFiles() const;
    std::vector<std::int64_t> GetLogFileIdList() const;
    std::filesystem::path GetNextLogFileName() const;
    std::filesystem::path FileOf(std::int64_t id) const { return folder / std::to_string(id); }
    std::filesystem::path PendingFile() const { return folder / "pending"; }

    std::filesystem::path folder, curLogFile;
    framework::JArray logList;
    // Records that arrive during an upload must not touch the file that is being sent.
    framework::JArray pendingList;
    std::optional<Upload> upload;
};

}  // namespace client
