// The face of the remove-ads button: a laughing cat and the time left, while there is any.
#pragma once

#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace client {

class RemoveAdsBtn : public engine::Component {
public:
    static void Describe(engine::Type<RemoveAdsBtn>& type);

private:
    void OnCreate() override;
    void SetDefaultUI() { RefreshUI(-1); }
    void RefreshUI(std::int64_t secondsLeft);

    engine::Ref<engine::Object> normalCat, laughCat;
    engine::Ref<engine::Text> desLabel;
};

}  // namespace client
