/*
 * Registers the host's two sheets under the names by which templates refer to them.
 */
#include "desktop/desktop_types.h"

#include "desktop/practice_store.h"
#include "desktop/video_clip.h"
#include "engine/assets/type.h"

namespace desktop {

using engine::Types;

void RegisterTypes() {
    Types::Register<PracticeStore>("PracticeStore");
    Types::Register<VideoClip>("VideoClip");
}

}  // namespace desktop
