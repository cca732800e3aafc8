/*
 * Switches a tween on and off in a three-second loop until Change holds it on at the faster pace,
 * with the same level gate on both paths.
 */
#include "match3/page/refresh_btn.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/type.h"
#include "framework/ui/tweens/attention.h"

namespace match3 {

namespace {

constexpr float Interval = 3;
constexpr int FirstLevel = 32;

}  // namespace

void RefreshBtn::Describe(Type<RefreshBtn>& type) {
    type.Field("tween", &RefreshBtn::tween);
}

void RefreshBtn::Change(bool intense) {
    intensity = intense;
    tween->duration = intense ? 1.0f : 2.0f;
    SetThrobbing(intense);
}

Routine RefreshBtn::Blink() {
    for (;;) {
        co_await Seconds(Interval);
        // Three seconds on, three off. In the intense mode the loop keeps waiting but leaves the
        // tween alone.
        if (!intensity) SetThrobbing(!tween->IsEnabled());
    }
}

void RefreshBtn::SetThrobbing(bool on) {
    SetAttention(tween, on && client::Services::Common->Level >= FirstLevel);
}

}  // namespace match3
