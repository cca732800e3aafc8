// The full-screen picture behind scenes that are set outside the rooms, and the white fade that takes it away again.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace story {

class BackgroundAction;

class StoryBackground : public engine::Component {
public:
    static void Describe(engine::Type<StoryBackground>& type);
    static StoryBackground& Ins();

    // Without a step it shows the picture that it had last. Any of the callbacks may be empty.
    void ShowBackground(const BackgroundAction* step, engine::Action next);
    // `coverDone` runs while the screen is all white.
    void HideBackGround(engine::Action coverDone, engine::Action onDone);
    bool IsShown() const;

private:
    // Starts the picture's sound, and returns how long to let it play.
    float OnShowBg(const BackgroundAction* step);
    engine::Routine FadeIn(float wait, engine::Action next);
    engine::Routine FadeThroughWhite(engine::Action coverDone, engine::Action onDone);

    engine::Ref<engine::Image> background, emptyWhite;
    // The picture that is being replaced, so that the new one can dissolve in over it.
    engine::Ref<engine::Image> previous;
    engine::Action onHideBg;
};

}  // namespace story
