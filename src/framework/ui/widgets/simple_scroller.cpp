#include "framework/ui/widgets/simple_scroller.h"

#include "engine/assets/value.h"

namespace framework {

void SimpleScroller::BindData(Object* root, int index) {
    auto* view = root->Get<SimpleCellView>();
    if (!view) throw ContentError(root->Path() + " is a list's cell but has no cell view");
    // A copy, because a cell may give the list new data.
    const std::any element = data.at(index);
    view->ShowData({root, index}, element);
}

}  // namespace framework
