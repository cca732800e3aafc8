// Shows its object only while the configuration offers the feature.
#pragma once

#include <array>

#include "engine/assets/value.h"
#include "engine/scene/component.h"

namespace client {

// A new value needs its name in EnumNames and its case in GetConfigByType. Without the case that
// method answers false, and a button of the new type stays hidden whatever the configuration says.
enum class NetBtnType { Feedback, CDKey, SNS };

constexpr auto EnumNames(NetBtnType) {
    using enum NetBtnType;
    return std::to_array<engine::EnumName<NetBtnType>>({{"Feedback", Feedback}, {"CDKey", CDKey}, {"SNS", SNS}});
}

class NetControlBtn : public engine::Component {
public:
    static void Describe(engine::Type<NetControlBtn>& type);
    static bool GetConfigByType(NetBtnType type);

private:
    void OnCreate() override;
    void OnConfigChange();

    NetBtnType btnType = NetBtnType::Feedback;
};

}  // namespace client
