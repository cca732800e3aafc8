/*
 * Looks levels up in fixed tables and keeps one saved mark per level for help that has been seen.
 * CheckToHelp hands out the booster but leaves the mark to GetHelpAssetPath, which sets it once
 * the steps run out, so a tutorial left halfway is due again. CheckLevelBeginHelp gives and marks
 * in one go.
 */
#include "match3/tutorial/level_helper.h"

#include <algorithm>

#include "client/core/defines.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "framework/common/utils.h"
#include "match3/board/board_asset_path.h"

namespace match3 {

using client::Services;
using framework::JObject;
using framework::Utils;

namespace {

struct HelpLevel {
    int level, steps;
};
constexpr HelpLevel HelpLevels[] = {
    {1, 4},   {2, 3},   {3, 3},   {4, 3},   {5, 2},   {7, 2},   {9, 1},   {12, 2}, {13, 1},
    {14, 1},  {20, 1},  {24, 1},  {25, 2},  {27, 2},  {29, 2},  {32, 2},  {41, 1}, {61, 1},
    {101, 1}, {141, 1}, {191, 1}, {301, 1}, {341, 1}, {371, 1}, {376, 1},
};

// Kept apart from HelpLevels because both share one mark per level: on a level in both, this help
// would mark the board's tutorial as seen before it ran.
constexpr int LevelBeginHelps[] = {15, 19, 21};

// The two sides of each swap that a step teaches.
struct LimitMoveItem {
    int level, helpStep, NodeIndex;
    SwapDirection direction;
};
using enum SwapDirection;
// Both ends are listed so that either piece can be dragged, but only towards the other. Cells one
// above the other are 7 indices apart on levels 1 and 2 but 8 on level 3, so the numbers hold for
// one board layout only.
constexpr LimitMoveItem HelpStepItemLimits[] = {
    {1, 2, 10, Bottom}, {1, 2, 17, Top},   //
    {2, 1, 1, Bottom},  {2, 1, 8, Top},    //
    {2, 2, 9, Bottom},  {2, 2, 16, Top},   //
    {3, 1, 2, Bottom},  {3, 1, 10, Top},   //
    {3, 2, 19, Bottom}, {3, 2, 27, Top},   //
    {4, 1, 23, Right},  {4, 1, 24, Left},  //
    {4, 2, 41, Right},  {4, 2, 42, Left},  //
    {5, 1, 21, Right},  {5, 1, 22, Left},
};

struct Gift {
    int level;
    economy::ItemType booster;
};
constexpr Gift LevelHelpSendItem[] = {
    {12, economy::ItemType::Hammer},          {15, economy::ItemType::ClearCross},
    {19, economy::ItemType::Rainbow},         {21, economy::ItemType::Bomb},
    {25, economy::ItemType::ClearHorizontal}, {27, economy::ItemType::ClearVertical},
    {29, economy::ItemType::Prop_Bomb},       {32, economy::ItemType::Refresh},
};
constexpr int GiftAmount = 4;

JObject LevelHelpsDone() {
    return Utils::GetJson(client::Defines::LevelHelps).OptObject();
}

bool IsDone(int level) {
    // Tests that an entry exists, not what it says.
    return LevelHelpsDone()[level].IsBool();
}

void MarkDone(int level) {
    JObject done = LevelHelpsDone();
    done.Set(level, true);
    Utils::SaveJson(client::Defines::LevelHelps, done);
}

void SendItem(int level) {
    const Gift* gift = std::ranges::find(LevelHelpSendItem, level, &Gift::level);
    // Tops up only a player who has none: with 1 left nothing is added, with 0 the count becomes
    // 4.
    if (gift != std::end(LevelHelpSendItem) && Services::Common->GetItemAmount(gift->booster) <= 0) {
        Services::Common->ChangeItemAmount(gift->booster, GiftAmount);
    }
}

}  // namespace

int LevelHelper::StepCount(int level) {
    const HelpLevel* help = std::ranges::find(HelpLevels, level, &HelpLevel::level);
    return help == std::end(HelpLevels) ? 0 : help->steps;
}

bool LevelHelper::CheckToHelp(int level) {
    if (StepCount(level) == 0 || IsDone(level)) return false;
    SendItem(level);
    return true;
}

bool LevelHelper::CheckLevelBeginHelp(int level) {
    if (std::ranges::count(LevelBeginHelps, level) == 0 || IsDone(level)) return false;
    SendItem(level);
    MarkDone(level);
    return true;
}

std::string LevelHelper::GetHelpAssetPath(int level, int step) {
    // Steps count from 1. Level 9 has one, so step 1 gives a path and step 2 sets the mark.
    if (step <= StepCount(level)) return BoardAssetPath::LevelStep(level, step);
    MarkDone(level);
    return {};
}

std::optional<SwapDirection> LevelHelper::LockItemMove(int level, int step, int nodeIndex) {
    for (const LimitMoveItem& limit : HelpStepItemLimits) {
        if (limit.level == level && limit.helpStep == step && limit.NodeIndex == nodeIndex) return limit.direction;
    }
    return std::nullopt;
}

}  // namespace match3
