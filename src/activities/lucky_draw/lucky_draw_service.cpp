/*
 * Deals the lucky draw's board from the prize table, remembers which cells have been drawn and
 * picks winners. Load restores the saved board or deals a new one, and CheckRefresh deals again
 * once NextRefreshTime has come. PickCell changes nothing; a draw counts only after MarkDrawn.
 * Drawn cells are stored as positions, so they mean something only together with the current
 * DrawList.
 */
#include "activities/lucky_draw/lucky_draw_service.h"

#include "client/core/services.h"
#include "engine/core/random.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "home/cats/cat_service.h"

namespace activities {

using namespace client;
using namespace framework;

namespace {

constexpr int BoxPercent = 5;

struct BoxRun {
    int firstCell, count;
};
// The first board, the second, and every later one.
constexpr std::array BoxRuns{BoxRun{3, 3}, BoxRun{3, 2}, BoxRun{4, 1}};

}  // namespace

void LuckyDrawService::Load() {
    for (const JToken& row : Utils::GetLocalJson("LuckyDrawData")) drawLib.emplace_back(row);
    DrawRefreshCount = EncryptedPrefs::GetInt("DrawRefreshCount");
    NextRefreshTime = EncryptedPrefs::GetLong("NextRefreshTime");
    DrawDoneList = Utils::GetJson("DrawDoneList").OptArray().ToList(&JToken::AsInt);
    // A board that was read halfway is overwritten by the deal. An empty saved list passes as
    // valid, and CheckRefresh then deals because DrawList is empty. The table has to be loaded
    // before either.
    if (!ReadBoard(Utils::GetJson("DrawList").OptArray())) RefreshItem(/*now=*/true);
    CheckRefresh();
}

bool LuckyDrawService::ReadBoard(const JArray& ids) {
    for (const int id : ids.ToList(&JToken::AsInt)) {
        if (id < LuckyDrawItem::BoxID || id >= std::ssize(drawLib)) return false;
        // Looks the prize up by position, which works because a row's ID equals its place in the
        // table.
        DrawList.push_back(id == LuckyDrawItem::BoxID ? LuckyDrawItem() : drawLib[id]);
    }
    return true;
}

void LuckyDrawService::Save() {
    JArray ids;
    for (const LuckyDrawItem& entry : DrawList) ids.Add(entry.ID);
    EncryptedPrefs::SetInt("DrawRefreshCount", DrawRefreshCount);
    EncryptedPrefs::SetLong("NextRefreshTime", NextRefreshTime);
    Utils::SaveJson("DrawList", ids);
    Utils::SaveJson("DrawDoneList", JArray(DrawDoneList));
}

void LuckyDrawService::CheckRefresh() {
    if (DrawList.empty() || TimeUtil::Timestamp() >= NextRefreshTime) RefreshItem(/*now=*/false);
}

void LuckyDrawService::RefreshItem(bool now) {
    DrawList = drawLib;
    Random::Source().Shuffle(DrawList);
    // A table with fewer rows would be filled up with boxes, since a default LuckyDrawItem is one.
    DrawList.resize(CellCount);
    if (Services::Cat->CanDrawBox()) {
        const BoxRun run = BoxRuns[std::min<std::size_t>(DrawRefreshCount, BoxRuns.size() - 1)];
        DrawList.insert(DrawList.begin() + run.firstCell, run.count, LuckyDrawItem());
    }

    const std::int64_t time = TimeUtil::Timestamp();
    if (now || NextRefreshTime == 0) NextRefreshTime = time;
    // Steps over whole missed days. If the deal was due at T and it is now T plus 2.5 days,
    // daysMissed is 2 and the next deal comes at T plus 3 days. With now, the result is exactly
    // one day from this moment.
    const std::int64_t daysMissed = std::max<std::int64_t>(time - NextRefreshTime, 0) / TimeUtil::OneDay;
    NextRefreshTime += (daysMissed + 1) * TimeUtil::OneDay;

    DrawDoneList.clear();
    ++DrawRefreshCount;
    Services::RequestSave();
}

bool LuckyDrawService::IsDrawn(int cell) const {
    return std::ranges::find(DrawDoneList, cell) != DrawDoneList.end();
}

std::vector<int> LuckyDrawService::OpenCells() const {
    std::vector<int> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!IsDrawn(cell)) cells.push_back(cell);
    }
    return cells;
}

int LuckyDrawService::PickCell() const {
    std::vector<int> boxes, prizes;
    for (const int cell : OpenCells()) (DrawList.at(cell).IsBox() ? boxes : prizes).push_back(cell);

    const bool isFirstDrawEver = DrawRefreshCount == 1 && DrawDoneList.empty();
    // The very first draw on the first board wins a box if there is one. Later a box wins by
    // chance, or for certain once no prizes are left, so Pick does not get an empty list.
    const bool winsBox = !boxes.empty() && (isFirstDrawEver || prizes.empty() || Utils::GetRandom(BoxPercent));
    return Random::Pick(winsBox ? boxes : prizes);
}

void LuckyDrawService::MarkDrawn(int cell) {
    DrawDoneList.push_back(cell);
    Services::RequestSave();
}

}  // namespace activities
