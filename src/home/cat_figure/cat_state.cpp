/*
 * Draws a random pose from a run of neighbouring CatState values, so their order matters.
 */
#include "home/cat_figure/cat_state.h"

#include "engine/core/random.h"

namespace home {

CatState RandomCatState(CatState first, CatState last) {
    return static_cast<CatState>(engine::Random::Range(static_cast<int>(first), static_cast<int>(last) + 1));
}

}  // namespace home
