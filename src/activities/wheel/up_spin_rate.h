// Offers to multiply the wheel's next prize, for diamonds.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace activities {

class UpSpinRate : public framework::UIBehaviour {
public:
    using RateSetter = std::function<void(float)>;

    static void Describe(engine::Type<UpSpinRate>& type);
    // Once the raise is paid, `setRate` gets the new rate and then `setText` is called.
    static void Show(float curRate, engine::Action setText, RateSetter setRate);

private:
    void OnUIShowArgs(float curRate, const engine::Action& setText, const RateSetter& setRate);
    void OnBtnClick();

    engine::Ref<engine::Text> leftValue, rightVal, costText;
    engine::Action raise;
};

}  // namespace activities
