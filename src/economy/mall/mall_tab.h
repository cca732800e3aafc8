// A tab of the mall or the shop, with the page that it shows.
#pragma once

#include <span>

#include "engine/scene/object.h"

namespace economy {

class MallTab : public engine::Component {
public:
    using ClickHandler = std::function<void(int index)>;

    static void Describe(engine::Type<MallTab>& type);

    // Numbers the tabs by their position.
    static void SetInfo(std::span<const engine::Ref<MallTab>> tabs, const ClickHandler& onClick);
    static void Select(std::span<const engine::Ref<MallTab>> tabs, int selected);

private:
    void OnClick() { clickEvent(index); }

    engine::Ref<engine::Object> selectedLook, unselectedLook, content;
    int index = 0;
    ClickHandler clickEvent;
};

using ShopTab = MallTab;

}  // namespace economy
