/*
 * Switches objects on or off by a yes-or-no answer from elsewhere. One component reads a
 * configuration flag at its start and again on each configChanged; the other calls a function by
 * name once, on creation, and does not ask again.
 */
#include "framework/ui/widgets/conditional.h"

#include "engine/assets/type.h"
#include "framework/common/hooks.h"
#include "framework/common/utils.h"

namespace framework {

void CustomControlBtn::Describe(Type<CustomControlBtn>& type) {
    type.Field("key", &CustomControlBtn::key);
}

void CustomControlBtn::OnStart() {
    Hooks::Get().configChanged.Add(this, &CustomControlBtn::Show);
    Show();
}

void CustomControlBtn::Show() {
    GetObject()->SetActive(Hooks::Get().configFlag(key));
}

void ShowByFunc::Describe(Type<ShowByFunc>& type) {
    type.Field("invokeTarget", &ShowByFunc::invokeTarget);
    type.Field("funcName", &ShowByFunc::funcName);
    type.Field("show", &ShowByFunc::show);
    type.Field("targets", &ShowByFunc::targets);
}

void ShowByFunc::OnCreate() {
    if (!invokeTarget || funcName.empty()) return;
    if (targets.empty()) targets.emplace_back(GetObject());
    // The targets become active when answer and `show` agree: with `show` false, true hides them
    // and false shows them. Without an answer they stay as they were.
    if (const std::optional<bool> answer = Ask()) SetAllActive(targets, *answer == show);
}

std::optional<bool> ShowByFunc::Ask() const {
    for (Component* component : invokeTarget->GetAll<Component>()) {
        const std::optional<std::any> result = CallByName(*component, funcName);
        if (!result) continue;
        // The first component that has the function decides, even if its result is not a bool.
        if (const bool* answer = std::any_cast<bool>(&*result)) return *answer;
        Log::Error("ShowByFunc: {}.{} should return bool!", Types::Of(*component)->name, funcName);
        return std::nullopt;
    }
    Log::Error("ShowByFunc: {}.{} not found!", invokeTarget->Name(), funcName);
    return std::nullopt;
}

}  // namespace framework
