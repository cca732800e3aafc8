// A flip-book on the object's SpriteRenderer or Image.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class SpriteFrameAnim : public Component {
public:
    static void Describe(Type<SpriteFrameAnim>& type);

    // Neither does anything to a book that plays on load.
    void PlayLoop() { Play(true); }
    void PlayOnce() { Play(false); }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Play(bool loop);
    void Show(int index);

    std::vector<Sprite> sprites;
    float duration = 0.1f;  // Of one frame.
    float coldTime = 0;     // The rest between two loops.
    bool isLoop = true, playOnLoad = true, setNativeSize = false, playOnEnable = false;

    bool isPlaying = false;
    float playedTime = 0, restLeft = 0;
    int shownIndex = -1;
};

}  // namespace framework
