// The keys that one clip of an Animator holds for one object.
#pragma once

#include "engine/animation/keyframes.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class AlphaGroup;
class Drawable;
class Image;
class SpriteRenderer;

class AnimationTrack {
public:
    static void Describe(Type<AnimationTrack>& type);

    // Finds what the keys act on. Without a target of its own the track moves `animated`.
    void Bind(Object* animated);
    void Apply(float time) const;
    float EndTime() const;

private:
    Ref<Object> target;
    Ease ease = Ease::InOutSine;
    Keyframes<Vec2> position, offset, scale;
    Keyframes<float> angle, alpha, fill;
    Keyframes<Color> color;
    Keyframes<bool> active;
    Keyframes<Sprite> sprite;

    Vec2 restPosition{};
    Ref<AlphaGroup> group;
    Ref<Drawable> drawable;
    Ref<Image> image;
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace engine
