/*
 * Plays one short run of clips after the component starts, with a random choice of what comes
 * before the closing lazybones2.
 */
#include "home/cat_figure/ui_cat_lazy.h"

#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "home/cat_figure/cat_state.h"

namespace home {

Routine UICatLazy::Stretch() {
    co_await NextFrame();
    co_await Seconds(1);
    const int mood = Random::Range(0, 3);
    // A mood other than 0 or 2 goes straight to the last clip, while mood 2 takes three seconds to
    // reach it.
    if (mood == 0) {
        Play("lazybones1");
        co_await Seconds(2);
    } else if (mood == 2) {
        Play("lazybones2");
        co_await Seconds(2);
        Play("lazybones1");
        co_await Seconds(1);
    }
    Play("lazybones2");
}

void UICatLazy::Play(std::string_view clip) {
    GetObject()->Get<Rig>()->CrossFade(clip, CatFadeSeconds);
}

}  // namespace home
