// What the daily tasks' rows must hold: one row for each kind of task.
#pragma once

#include "activities/tasks/task_service.h"
#include "economy/inventory/item.h"
#include "framework/tables/table_rules.h"

namespace activities::tables {

// The kinds are numbered without gaps, from 101 to 108, so the difference plus one gives the eight
// rows asked for below.
constexpr int FirstTask = static_cast<int>(TaskType::ClearRedItem), LastTask = static_cast<int>(TaskType::FeedCat);

// Target starts at 1 because ProgressRate divides by it, and a target of 0 would be complete
// before any progress.
constexpr framework::Member TaskMembers[] = {
    {.name = "Type", .least = FirstTask, .most = LastTask, .text = "DailyTask_{}"},
    {.name = "Target", .least = 1, .most = economy::MostInAPack},
    {.name = "Keys", .least = 1, .most = economy::MostInAPack},
};
constexpr framework::TableRules TaskRules{.name = "DailyTaskData",
                                          .members = TaskMembers,
                                          .leastRows = LastTask - FirstTask + 1,
                                          .mostRows = LastTask - FirstTask + 1,
                                          .key = "Type"};

}  // namespace activities::tables
