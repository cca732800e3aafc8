// The lucky draw's board: nine prizes, dealt once a day, and which of them have been drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "client/core/service.h"
#include "economy/inventory/item.h"

namespace activities {

// A row of "LuckyDrawData" or, made without one, a mystery box that holds an outfit.
struct LuckyDrawItem : economy::Item {
    static constexpr int BoxID = -1;

    LuckyDrawItem() = default;
    explicit LuckyDrawItem(const framework::JToken& row) : Item(row), ID(row["ID"].AsInt()) {}

    bool IsBox() const { return ID == BoxID; }

    // The row's position in the table.
    int ID = BoxID;
};

class LuckyDrawService : public client::IService {
public:
    static constexpr int CellCount = 9;

    void Load() override;
    void Save() override;

    // Deals if it is time to.
    void CheckRefresh();
    // Deals. The next deal is a day from this moment with `now`, and otherwise keeps its time of day.
    void RefreshItem(bool now);

    bool IsDrawn(int cell) const;
    // The cells that are left, in order.
    std::vector<int> OpenCells() const;
    // Chooses the winner among them; there must be one left.
    int PickCell() const;
    void MarkDrawn(int cell);

    // In cell order. Boxes push prizes beyond the ninth place, where nobody sees them.
    std::vector<LuckyDrawItem> DrawList;
    std::vector<int> DrawDoneList;
    std::int64_t NextRefreshTime = 0;
    int DrawRefreshCount = 0;

private:
    // False when the table no longer has all of the saved prizes.
    bool ReadBoard(const framework::JArray& ids);

    std::vector<LuckyDrawItem> drawLib;
};

}  // namespace activities
