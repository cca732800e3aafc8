// Connects a social network. Once connected it stays grey and takes no taps, in later runs too.
#pragma once

#include <array>

#include "engine/assets/value.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace client {

enum class SNSType { Facebook, Google };

// The host and the saved game know the networks by these names.
constexpr auto EnumNames(SNSType) {
    return std::to_array<engine::EnumName<SNSType>>({{"Facebook", SNSType::Facebook}, {"Google", SNSType::Google}});
}

class SNSButton : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<SNSButton>& type);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    std::string_view NetworkName() const { return EnumNames(type)[static_cast<std::size_t>(type)].name; }
    std::string StateKey() const;
    void SetIconState(bool connected);

    SNSType type = SNSType::Facebook;
    engine::Ref<engine::Image> icon;
};

}  // namespace client
