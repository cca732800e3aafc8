/*
 * Both components raise the Text's visible count from zero. AutoDoText lets a tween drive the
 * share that is shown; Typewriter runs a routine that derives the count from the time elapsed.
 */
#include "framework/ui/motion/typing.h"

#include "engine/assets/type.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/text.h"

namespace framework {

void AutoDoText::Describe(Type<AutoDoText>& type) {
    type.Field("duration", &AutoDoText::duration);
    type.Field("delay", &AutoDoText::delay);
}

void AutoDoText::OnStart() {
    const Ref<Text> text = GetObject()->Get<Text>();
    text->SetVisibleCount(0);
    const auto show = [text](float part) {
        // Half of a text of 21 symbols shows 10. The length is read at each step, so a text
        // replaced midway is still revealed in proportion.
        text->SetVisibleCount(Truncate(part * static_cast<float>(text->Length())));
    };
    textTw = tween::Value(text, 0, 1, duration, show).SetEase(Ease::Linear).SetDelay(delay);
    textTw.OnKill(text, [text] { text->SetVisibleCount(Text::Everything); });
}

void Typewriter::Describe(Type<Typewriter>& type) {
    type.Field("delayBetweenSymbols", &Typewriter::delayBetweenSymbols);
    type.Field("typeSoundEffects", &Typewriter::typeSoundEffects);
    type.Field("audioSourceForTypeEffect", &Typewriter::audioSourceForTypeEffect);
}

Routine Typewriter::Reveal() {
    const Ref<Text> text = GetObject()->Get<Text>();
    text->SetVisibleCount(0);
    float timer = 0;
    do {
        co_await NextFrame();
        timer += Time::Delta();
        // At 0.1 seconds a symbol, 0.35 seconds give 3. A slow frame may reveal several symbols at
        // once, with a single sound.
        const int count = Truncate(timer / delayBetweenSymbols);
        if (count != text->VisibleCount() && audioSourceForTypeEffect && !typeSoundEffects.empty()) {
            audioSourceForTypeEffect->PlayOneShot(Random::Pick(typeSoundEffects));
        }
        text->SetVisibleCount(count);
    } while (text->VisibleCount() <= text->Length());
    // The loop ends with a count beyond the length, which is brought back here.
    text->SetVisibleCount(text->Length());
}

}  // namespace framework
