// One outfit in the care screen's wardrobe.
#pragma once

#include "framework/ui/widgets/simple_scroller.h"
#include "home/cats/cat_decorate_info.h"

namespace engine {
class Image;
}

namespace home {

// The type argument is a pointer, so cells refer to the wardrobe's own CatDecorateInfo objects and
// never hold copies of them.
class CatDecorateItem : public CellView<CatDecorateInfo*> {
public:
    static void Describe(Type<CatDecorateItem>& type);

    void UpdateCell(const SimpleViewHolder& holder, CatDecorateInfo* const& shown) override;

private:
    void OnClick();

    Ref<Image> icon;
    Ref<Object> tick, lockedCover, otherCatMark;
    // Null by default, and a raw pointer: the cell does not own it.
    CatDecorateInfo* outfit = nullptr;
};

}  // namespace home
