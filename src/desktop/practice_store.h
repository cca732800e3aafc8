// The sheet that takes a store's place: it shows the order, says that no money is taken, and asks.
#pragma once

#include "desktop/host_sheet.h"
#include "framework/json/json.h"

namespace engine {
class Text;
}

namespace desktop {

class PracticeStore : public HostSheet<PracticeStore> {
public:
    static void Describe(engine::Type<PracticeStore>& type);
    static void Show(framework::JObject order, SheetAnswer onAnswer);

private:
    void OnUIShowArgs(const framework::JObject& order, SheetAnswer onAnswer);

    engine::Ref<engine::Text> nameText, priceText;
};

}  // namespace desktop
