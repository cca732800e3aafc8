// The red dot that says that something waits for the player. It shows and hides its own object, and never polls:
// whoever knows of such a thing registers it once and asks for a refresh when it changes.
//
//     UIRedPoint::AddCondition(RedPointType::DailyTask, [] { return Services::Task->ShowRedPoint(); });
//     UIRedPoint::Refresh(RedPointType::DailyTask);
#pragma once

#include <array>

#include "engine/assets/value.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

enum class RedPointType { DailyTask, EventRecord, RemoveAds };

constexpr auto EnumNames(RedPointType) {
    using enum RedPointType;
    return std::to_array<EnumName<RedPointType>>(
        {{"DailyTask", DailyTask}, {"EventRecord", EventRecord}, {"RemoveAds", RemoveAds}});
}

class UIRedPoint : public Component {
public:
    static void Describe(Type<UIRedPoint>& type);

    // Badges of that kind show while any of its conditions holds. An EventRecord badge follows DailyTask's too.
    static void AddCondition(RedPointType kind, std::function<bool()> isWaiting);
    static void Refresh(RedPointType kind);

private:
    void OnCreate() override;
    void Show();

    RedPointType redPointType = RedPointType::DailyTask;
};

}  // namespace framework
