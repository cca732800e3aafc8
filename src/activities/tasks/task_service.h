// The eight daily tasks, which pay the keys of the season pass.
#pragma once

#include <vector>

#include "client/core/service.h"
#include "engine/core/event.h"
#include "framework/json/json.h"

namespace activities {

enum class TaskType {
    ClearRedItem = 101,
    ClearGreenItem,
    ClearBlueItem,
    ClearYellowItem,
    ClearPurpleItem,
    PassLevel,
    UseProp,
    FeedCat,
};

class TaskData {
public:
    explicit TaskData(const framework::JToken& row);

    // After the cats' bonus.
    int Keys() const;

    TaskType Type;
    int Target;

private:
    int baseKeys;
};

struct TaskInfo {
    bool IsComplete() const { return Progress >= Data.Target; }
    float ProgressRate() const { return static_cast<float>(Progress) / static_cast<float>(Data.Target); }
    std::string Detail() const;
    framework::JObject ToJson() const { return {{"Progress", Progress}, {"IsReceive", IsReceive}}; }

    TaskData Data;
    int Progress = 0;  // Goes on counting past the target.
    bool IsReceive = false;
};

class TaskService : public client::IService {
public:
    void Load() override;
    void Save() override;
    // Replaces the tasks of a past day.
    void CheckToRefreshTask();

    void AddProgress(TaskType type);
    // Marks a complete task as claimed; false when it is not waiting to be.
    bool Receive(TaskType type);

    // Copies of the unclaimed tasks, the furthest advanced first.
    std::vector<TaskInfo> TaskInfoNoReceiveList() const;
    // Whether a complete task waits to be claimed.
    bool ShowRedPoint() const;

    // The task guide has been shown.
    bool TaskGuide = false;
    // A task has reached or passed its target, or has been claimed.
    engine::Event<> OnCompTaskChanged;

private:
    void BuildTasks();
    TaskInfo* FindUnclaimed(TaskType type);

    std::vector<TaskInfo> taskInfos;
};

}  // namespace activities
