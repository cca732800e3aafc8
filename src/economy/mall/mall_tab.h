// A tab of the mall or the shop, with the page that it shows.
#pragma once

#include <span>

#include "engine/assets/template.h"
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

// Puts a copy of a hidden pattern on a tab's page.
template <class Card>
Card* AddCard(const engine::Ref<Card>& pattern, engine::Object* page, std::string name) {
    Card* card = engine::Clone(pattern, page);
    card->GetObject()->SetName(std::move(name));
    card->GetObject()->SetActive(true);
    return card;
}

}  // namespace economy
