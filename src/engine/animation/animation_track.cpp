/*
 * Turns the keys of one track into changes on one object. Bind runs first and looks up the parts
 * that the keys need, and Apply then writes the values for a given time to them. Kinds without
 * keys are left alone, so several tracks can share an object. Apply keeps no state of its own, so
 * any time can be asked for in any order.
 */
#include "engine/animation/animation_track.h"

#include "engine/assets/type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("target", &AnimationTrack::target);
    type.Field("ease", &AnimationTrack::ease);
    type.Field("position", &AnimationTrack::position);
    type.Field("offset", &AnimationTrack::offset);
    type.Field("scale", &AnimationTrack::scale);
    type.Field("angle", &AnimationTrack::angle);
    type.Field("alpha", &AnimationTrack::alpha);
    type.Field("fill", &AnimationTrack::fill);
    type.Field("color", &AnimationTrack::color);
    type.Field("active", &AnimationTrack::active);
    type.Field("sprite", &AnimationTrack::sprite);
}

void AnimationTrack::Bind(Object* animated) {
    if (!target) target = animated;
    // Offsets are measured from where the object stands now: at rest on (10, 0), an offset of (0,
    // 5) puts it on (10, 5), however often it is applied.
    restPosition = target->AnchoredPosition();
    drawable = target->Get<Drawable>();
    image = target->Get<Image>();
    spriteRenderer = target->Get<SpriteRenderer>();
    if (!alpha.IsEmpty()) {
        // An image or sprite without children can fade by its own color. Anything else gets an
        // AlphaGroup, added if it has none.
        const bool lone = (image || spriteRenderer) && target->Children().empty();
        group = lone ? target->Get<AlphaGroup>() : target->GetOrAdd<AlphaGroup>();
    }
    if ((!color.IsEmpty() && !drawable) || (!fill.IsEmpty() && !image) ||
        (!sprite.IsEmpty() && !image && !spriteRenderer)) {
        Log::Error("{} has nothing for its color, fill or sprite keys to act on", target->Path());
    }
}

void AnimationTrack::Apply(float time) const {
    Object* object = target;
    // The target may have been destroyed since Bind.
    if (!object) return;

    if (!position.IsEmpty()) object->SetAnchoredPosition(position.Blended(time, ease));
    // Written after position, so the offset wins where a track has keys for both.
    if (!offset.IsEmpty()) object->SetAnchoredPosition(restPosition + offset.Blended(time, ease));
    if (!scale.IsEmpty()) object->SetLocalScale(scale.Blended(time, ease));
    if (!angle.IsEmpty()) object->SetLocalAngle(angle.Blended(time, ease));
    if (!color.IsEmpty() && drawable) drawable->color = color.Blended(time, ease);
    // Must follow the color keys, which overwrite the whole color with its alpha. Without a group,
    // the alpha keys would otherwise be lost.
    if (!alpha.IsEmpty()) (group ? group->alpha : drawable->color.a) = Clamp01(alpha.Blended(time, ease));
    if (!fill.IsEmpty() && image) image->SetFillAmount(fill.Blended(time, ease));
    // Sprites cannot be mixed, so the last key reached holds until the next.
    if (!sprite.IsEmpty() && image) image->sprite = sprite.Held(time);
    if (!sprite.IsEmpty() && spriteRenderer) spriteRenderer->sprite = sprite.Held(time);
    if (!active.IsEmpty()) object->SetActive(active.Held(time));
}

float AnimationTrack::EndTime() const {
    return std::max({position.EndTime(), offset.EndTime(), scale.EndTime(), angle.EndTime(), alpha.EndTime(),
                     fill.EndTime(), color.EndTime(), active.EndTime(), sprite.EndTime()});
}

}  // namespace engine
