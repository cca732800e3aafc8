#include "framework/common/scene_utilities.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/system/engine.h"
#include "engine/text/text.h"
#include "framework/common/timer.h"
#include "framework/text/localization.h"

namespace framework {

void CommonPlayerSetting::Describe(Type<CommonPlayerSetting>& type) {
    type.Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate);
    type.Field("neverSleep", &CommonPlayerSetting::neverSleep);
}

void CommonPlayerSetting::OnCreate() {
    Engine::Get().targetFrameRate = targetFrameRate;
    if (neverSleep) Engine::Get().keepsScreenAwake = true;
}

void AutoDestroy::Describe(Type<AutoDestroy>& type) {
    type.Field("enObj", &AutoDestroy::enObj);
    type.Field("zhObj", &AutoDestroy::zhObj);
    type.Field("delay", &AutoDestroy::delay);
    type.Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
}

void AutoDestroy::OnStart() {
    const bool isChinese = Localization::Language() == LanguageEnum::zh;
    if (enObj) enObj->SetActive(!isChinese);
    if (zhObj) zhObj->SetActive(isChinese);
    Timer::Schedule([this] { GetObject()->Destroy(); }, delay, this, ignoreTimeScale);
}

void ShowFPS::Describe(Type<ShowFPS>& type) {
    type.Field("updateInterval", &ShowFPS::updateInterval);
    type.Field("fontSize", &ShowFPS::fontSize);
}

void ShowFPS::OnStart() {
    constexpr float LiftFromBottom = 100;

    countStart = Time::RealNow();
    GetObject()->SetAnchors({{0, 0}, {1, 0}});
    GetObject()->SetAnchoredPosition({0, LiftFromBottom});
}

void ShowFPS::OnUpdate() {
    constexpr float FontScreenHeight = 640;
    constexpr double SmoothRate = 30;

    ++frames;
    const double elapsed = Time::RealNow() - countStart;
    if (elapsed < updateInterval || elapsed <= 0) return;
    const double fps = std::exchange(frames, 0) / elapsed;
    countStart = Time::RealNow();

    Text* label = GetObject()->GetOrAdd<Text>();
    label->SetText(fmt::format("fps {:.2f}", fps));
    label->color = Color::Rgb(fps < SmoothRate ? 0xFF0000 : 0x00FF00);
    if (const Object* screen = GetObject()->Parent())
        label->SetFontSize(fontSize * screen->Size().y / FontScreenHeight);
}

}  // namespace framework
