/*
 * Removes a piece of mess, either on entering a room that is already rid of it or on demand with
 * an animation. Clean blocks input, starts a staggered fade and rise for the parts, and leaves the
 * ending to one timer, which destroys the object, lifts the block and reports back.
 */
#include "home/room/poor_decorate_control.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/common/timer.h"
#include "home/houses/room_info.h"
#include "story/plot/plot_runner.h"

namespace home {
namespace {

constexpr float DustSeconds = 0.5f, PartInterval = 0.2f, FadeSeconds = 0.8f;
constexpr float Rise = 0.8f;

void LiftAway(Object* part, float delay) {
    const Ref<Object> dust = Instantiate("UI/ClearFx", part);
    // The dust covers the part during the delay and goes when the fade starts.
    tween::Fade(part->GetOrAdd<AlphaGroup>(), 0, FadeSeconds).SetDelay(delay).OnStart(dust, [dust] {
        dust->Destroy();
    });
    tween::MoveY(part, part->Position().y + Rise, FadeSeconds).SetDelay(delay);
}

}  // namespace

void PoorDecorateControl::Describe(Type<PoorDecorateControl>& type) {
    type.Base<IDecorateControl>();
    type.Field("poorId", &PoorDecorateControl::poorId);
    type.Field("destroyTween", &PoorDecorateControl::destroyTween);
}

bool PoorDecorateControl::InitDecorate(const RoomInfo& info) {
    if (!info.IsCleaned(poorId)) return true;
    GetObject()->Destroy();
    return false;
}

void PoorDecorateControl::Clean(const Action& onDone) {
    DestroyTip();
    const Ref<Object> self = GetObject();
    if (!destroyTween) {
        self->Destroy();
        return onDone();
    }

    const UIGroup blocker = story::PlotRunner::ShowBlock();
    std::vector<Object*> parts = self->Children();
    // A piece without children is lifted away as a single part.
    if (parts.empty()) parts.push_back(self);
    // Three parts start at 0.5, 0.7 and 0.9, which leaves the delay at 1.1. The timer then fires
    // at 1.9, after the last fade has ended at 1.7.
    float delay = DustSeconds;
    for (Object* part : parts) {
        LiftAway(part, delay);
        delay += PartInterval;
    }
    // Not on this object: the story must go on even if the room does not.
    Timer::Schedule(
        [self, blocker, onDone] {
            if (self) self->Destroy();
            blocker.BackThis();
            onDone();
        },
        delay + FadeSeconds);
}

}  // namespace home
