// One decoration in the decoration dialog, with the button that buys, places or removes it.
#pragma once

#include "framework/ui/widgets/simple_scroller.h"
#include "home/decorations/base_decorate.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

class DecorateItem : public CellView<BaseDecorate*> {
public:
    static void Describe(Type<DecorateItem>& type);

    void UpdateCell(const SimpleViewHolder& holder, BaseDecorate* const& shown) override;

private:
    void OnBuyClick();
    void OnUseClick();
    void OnClearClick();

    Ref<Image> iconImg;
    Ref<Text> costText;
    Ref<Object> buyBtn, byAdBtn, useBtn, clearBtn, ownBtn, greyBg, chooseObj, chooseBg;
    BaseDecorate* info = nullptr;
};

}  // namespace home
