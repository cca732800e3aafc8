// Feeds a list into a recycling grid, whose cell template carries a CellView of the list's element type.
//
//     class MailItem : public CellView<Mail> { void UpdateCell(const SimpleViewHolder&, const Mail& mail) override; };
//     scroller->SetDatas(mails);
#pragma once

#include <any>

#include "engine/scene/object.h"
#include "engine/ui/grid_view.h"
#include "framework/common/uses_engine.h"

namespace framework {

struct SimpleViewHolder {
    Object* root;
    int itemIndex;
};

class SimpleCellView : public Component {
public:
    virtual void ShowData(const SimpleViewHolder& holder, const std::any& data) = 0;
};

template <class Data>
class CellView : public SimpleCellView {
public:
    // The cell now shows this element. It is used again for others, so it must set all that it shows.
    virtual void UpdateCell(const SimpleViewHolder& holder, const Data& data) = 0;

private:
    void ShowData(const SimpleViewHolder& holder, const std::any& data) final {
        UpdateCell(holder, std::any_cast<const Data&>(data));
    }
};

class SimpleScroller : public GridView {
public:
    SimpleScroller() { onBind.Add(this, &SimpleScroller::BindData); }

    // Keeps a copy and goes back to the start. For elements that change while they are shown, pass pointers.
    void SetDatas(const std::ranges::range auto& list) {
        data.assign(std::begin(list), std::end(list));
        Reset(static_cast<int>(data.size()));
    }
    void ClearActive() { SetDatas(std::vector<std::any>()); }

private:
    void BindData(Object* root, int index);

    std::vector<std::any> data;
};

}  // namespace framework
