/*
 * Animates the bar's width to a clamped ratio and writes that ratio as a percentage.
 */
#include "home/care/progress_item.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/text/composite_format.h"

namespace home {

void ProgressItem::Describe(Type<ProgressItem>& type) {
    type.Field("minOffset", &ProgressItem::minOffset);
    type.Field("bar", &ProgressItem::bar);
    type.Field("percentText", &ProgressItem::percentText);
}

void ProgressItem::SetProgress(float ratio, float duration) {
    ratio = Clamp01(ratio);
    // Only a full 1 reads as max; 0.5 is written as a percentage with one decimal.
    percentText->SetText(ratio == 1 ? "max" : CompositeFormat("{0:P1}", std::array{FormatArg(ratio)}));
    const Vec2 full = GetObject()->Size();
    tween::KillAll(bar);
    // With minOffset 20 and a full width of 220, a ratio of 0.5 gives a width of 120.
    tween::Size(bar, {Lerp(minOffset, full.x, ratio), full.y}, duration);
}

}  // namespace home
