// A short clip of the cats that plays where a phone would show an advertisement.
#pragma once

#include "desktop/host_sheet.h"

namespace engine {
class Text;
}

namespace desktop {

class VideoClip : public HostSheet<VideoClip> {
public:
    static void Describe(engine::Type<VideoClip>& type);
    static void Show(bool rewarded, SheetAnswer onAnswer);

private:
    void OnUIShowArgs(bool rewarded, SheetAnswer onAnswer);
    engine::Routine CountDown();

    int seconds = 0;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Object> rewardHint;
};

}  // namespace desktop
