// The energy dialog: the wait for the next point, and the ways to skip it.
#pragma once

#include <cstdint>

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class StrengthDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<StrengthDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnUIClose() override;

    void OnVideoClick();
    void OnAddOneClick();
    void OnFullClick();

private:
    void OnStrengthRecover(int strength, std::int64_t passTime);

    engine::Ref<engine::Text> timeText, costText, oneCostText;
    engine::Ref<engine::Image> progressImg;
};

}  // namespace economy
