/*
 * Rebuilds the day's tasks from the rows of "DailyTaskData" and lays the saved progress over them
 * when the save is from today. Load and CheckToRefreshTask both go through BuildTasks, which also
 * starts and saves a new day. AddProgress and Receive change memory only, until Save runs, and
 * raise OnCompTaskChanged, which refreshes the red point.
 */
#include "activities/tasks/task_service.h"

#include "client/core/defines.h"
#include "client/core/services.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "framework/ui/widgets/red_point.h"
#include "home/cats/cat_service.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

// The saved game's name for a kind.
std::string_view NameOf(TaskType type) {
    // In the order of TaskType, as the value less 101 is the index: PassLevel is 106 and takes
    // entry 5. The names are keys of the save, so renaming one drops its progress.
    constexpr std::array Names{"ClearRedItem",    "ClearGreenItem", "ClearBlueItem", "ClearYellowItem",
                               "ClearPurpleItem", "PassLevel",      "UseProp",       "FeedCat"};
    return Names.at(static_cast<int>(type) - static_cast<int>(TaskType::ClearRedItem));
}

bool AreTasksFromToday() {
    return EncryptedPrefs::GetLong(Defines::FlushTask) > TimeUtil::TodayStamp();
}

}  // namespace

TaskData::TaskData(const JToken& row)
    : Type(row["Type"].AsEnum<TaskType>()), Target(row["Target"].AsInt()), baseKeys(row["Keys"].AsInt()) {}

// The buff is a fraction on top of the whole: 0.5 with 5 base keys makes 7.5, cut to 7.
int TaskData::Keys() const {
    return Truncate((Services::Cat->GetCatBuffValue(home::CatBuff::PassportReward) + 1) * static_cast<float>(baseKeys));
}

std::string TaskInfo::Detail() const {
    return LocalizedUtil::T(fmt::format("DailyTask_{}", static_cast<int>(Data.Type)), Data.Target);
}

void TaskService::Load() {
    // Read before BuildTasks, which saves on a new day and would otherwise overwrite the flag with
    // false.
    TaskGuide = Utils::GetJson(Defines::TaskInfo)["TaskGuide"].OptBool();
    BuildTasks();
    UIRedPoint::AddCondition(RedPointType::DailyTask, [this] { return ShowRedPoint(); });
    OnCompTaskChanged.Add(this, [] { UIRedPoint::Refresh(RedPointType::DailyTask); });
}

void TaskService::BuildTasks() {
    const bool isSameDay = AreTasksFromToday();
    // A past day's record is passed over, so each task starts at zero and unclaimed.
    const JObject saved = isSameDay ? Utils::GetJson(Defines::TaskInfo).OptObject() : JObject();
    taskInfos.clear();
    for (const JToken& row : Utils::GetLocalJson("DailyTaskData")) {
        const TaskData data(row);
        const JObject state = saved[NameOf(data.Type)].OptObject();
        taskInfos.push_back({data, state["Progress"].OptInt(), state["IsReceive"].OptBool()});
    }
    if (isSameDay) return;
    // Together, or a crash would pass yesterday's progress off as today's.
    EncryptedPrefs::SetLong(Defines::FlushTask, TimeUtil::Timestamp());
    Save();
}

void TaskService::Save() {
    JObject record;
    for (const TaskInfo& task : taskInfos) record.Set(NameOf(task.Data.Type), task.ToJson());
    record.Set("TaskGuide", TaskGuide);
    Utils::SaveJson(Defines::TaskInfo, record);
}

void TaskService::CheckToRefreshTask() {
    if (AreTasksFromToday()) return;
    BuildTasks();
    UIRedPoint::Refresh(RedPointType::DailyTask);
}

// Null for a claimed task as well as for a kind without a row. The pointer lasts until BuildTasks
// refills the list.
TaskInfo* TaskService::FindUnclaimed(TaskType type) {
    const auto task = std::ranges::find(taskInfos, type, [](const TaskInfo& info) { return info.Data.Type; });
    return task == taskInfos.end() || task->IsReceive ? nullptr : &*task;
}

void TaskService::AddProgress(TaskType type) {
    TaskInfo* task = FindUnclaimed(type);
    if (!task) return;
    ++task->Progress;
    // Raised at each step from the target on: with a target of 3, the third and the fourth step
    // both raise it.
    if (task->IsComplete()) OnCompTaskChanged();
}

bool TaskService::Receive(TaskType type) {
    TaskInfo* task = FindUnclaimed(type);
    if (!task || !task->IsComplete()) return false;
    // Set before the event, so that a listener asking ShowRedPoint finds the task claimed. Paying
    // the keys is left to the caller.
    task->IsReceive = true;
    OnCompTaskChanged();
    return true;
}

std::vector<TaskInfo> TaskService::TaskInfoNoReceiveList() const {
    std::vector<TaskInfo> list = taskInfos;
    std::erase_if(list, std::mem_fn(&TaskInfo::IsReceive));
    // The rate is not capped, so 6 of 3 comes before 3 of 3. Equal rates keep the table's order.
    std::ranges::stable_sort(list, std::greater(), &TaskInfo::ProgressRate);
    return list;
}

bool TaskService::ShowRedPoint() const {
    return std::ranges::any_of(taskInfos, [](const TaskInfo& task) { return task.IsComplete() && !task.IsReceive; });
}

}  // namespace activities
