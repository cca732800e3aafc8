/*
 * Keeps what is seen in step with a two-way state. For tabs, a click on the Toggle and a call to
 * SetActive both end in OnToggleOn, which closes the siblings and then opens this tab through
 * Switch. SettingToggle reads its Toggle anew on each refresh, while SpriteSwapper holds a state
 * of its own.
 */
#include "framework/ui/widgets/toggles.h"

#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "framework/common/utils.h"

namespace framework {

void TabBtn::Describe(Type<TabBtn>& type) {
    type.Field("activeNode", &TabBtn::activeNode);
    type.Field("disactiveNode", &TabBtn::disactiveNode);
    type.Field("contents", &TabBtn::contents);
    type.Field("onActiveChange", &TabBtn::onActiveChange);
    type.Field("customArg", &TabBtn::customArg);
    type.Field("isActived", &TabBtn::isActived);
    type.Handler("OnToggleOn", &TabBtn::OnToggleOn);
}

Toggle& TabBtn::GetToggle() const {
    return *GetObject()->GetOrAdd<Toggle>();
}

void TabBtn::OnCreate() {
    GetToggle().exclusive = true;
    GetToggle().onValueChanged.Add(this, &TabBtn::OnToggleOn);
    // Only the face is set here; the contents and the event wait for OnStart.
    ShowFace(isActived || GetToggle().IsOn());
}

void TabBtn::OnStart() {
    // A tab with isActived set beforehand is turned away by the guard in OnToggleOn, so its
    // contents are shown here. It raises no onActiveChange and closes no sibling.
    if (isActived) SetAllActive(contents, true);
    OnToggleOn(GetToggle().IsOn());
}

void TabBtn::SetActive(bool active) {
    if (!active) return;
    GetToggle().SetOn(true);
    // A toggle that was on already has told nobody.
    OnToggleOn(true);
}

void TabBtn::OnToggleOn(bool isOn) {
    if (!isOn || isActived) return;
    // Set before any handler runs, so that a call back into OnToggleOn returns at once.
    isActived = true;
    // A copy of the children, since handlers run by Switch may change the list. Active siblings
    // hear false before this tab hears true, even those that were not open; inactive ones keep
    // their state.
    for (const Object* sibling : std::vector(GetObject()->Parent()->Children())) {
        TabBtn* other = sibling->Get<TabBtn>();
        if (other && other != this && sibling->IsActive()) other->Switch(false);
    }
    Switch(true);
}

void TabBtn::Switch(bool active) {
    isActived = active;
    ShowFace(active);
    SetAllActive(contents, active);
    onActiveChange(active, customArg);
}

void TabBtn::ShowFace(bool active) {
    if (activeNode) activeNode->SetActive(active);
    if (disactiveNode) disactiveNode->SetActive(!active);
}

void SettingToggle::Describe(Type<SettingToggle>& type) {
    type.Field("onNode", &SettingToggle::onNode);
    type.Field("offNode", &SettingToggle::offNode);
    type.Handler("Refresh", &SettingToggle::Refresh);
}

void SettingToggle::OnCreate() {
    GetObject()->GetOrAdd<Toggle>()->onValueChanged.Add(this, [this](bool) { Refresh(); });
    Refresh();
}

void SettingToggle::Refresh() {
    const bool isOn = GetObject()->GetOrAdd<Toggle>()->IsOn();
    if (onNode) onNode->SetActive(isOn);
    if (offNode) offNode->SetActive(!isOn);
}

void SpriteSwapper::Describe(Type<SpriteSwapper>& type) {
    type.Field("enabledSprite", &SpriteSwapper::enabledSprite);
    type.Field("disabledSprite", &SpriteSwapper::disabledSprite);
    type.Handler("SwapSprite", &SpriteSwapper::SwapSprite);
    type.Handler("IsEnabled", &SpriteSwapper::ShowsEnabled);
}

void SpriteSwapper::SwapSprite() {
    // Until the first swap the Image keeps the sprite it came with, and ShowsEnabled() is false.
    showsEnabled = !showsEnabled;
    GetObject()->GetOrAdd<Image>()->sprite = showsEnabled ? enabledSprite : disabledSprite;
}

}  // namespace framework
