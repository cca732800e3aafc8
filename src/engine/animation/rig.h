// A cut-out character that plays looping clips. Its pose is a function of game time, worked out only when someone
// looks, so a rig that is not drawn costs nothing.
#pragma once

#include "engine/animation/rig_definition.h"
#include "engine/render/drawable.h"

namespace engine {

class Rig : public Drawable {
public:
    static void Describe(Type<Rig>& type);

    // Starts the clip and lets it take over from whatever is showing, even in the middle of another fade. The clip
    // that is already playing just goes on. Throws ContentError for an unknown clip.
    void CrossFade(std::string_view clipName, float seconds);
    // The clip last asked for.
    const std::string& Clip() const { return clip; }

    // From a bone's space to the object's, as the bone stands now; both are in local units.
    Matrix BoneMatrix(std::size_t bone) const;
    const RigDefinition& Definition() const;

    void Draw(Painter& painter) override;
    // On any part that is showing, except those that bend.
    bool Contains(Vec2 local) const override;

    std::string rig, skin;
    float pixelsPerUnit = 100;

protected:
    void OnCreate() override;

private:
    struct Playing {
        const RigDefinition::Clip* clip;
        double startTime;
        float fadeSeconds;

        float Weight() const;
    };
    struct PlacedBone {
        Matrix placement;
        float alpha = 1;
        int depth = 0;
        std::size_t frame = 0;
    };

    const RigDefinition::Clip& FindClip(std::string_view name) const;
    const std::vector<PlacedBone>& PlacedBones() const;
    void DrawBent(Painter& painter, const RigDefinition::Part& part, const Sprite& sprite, Color tint) const;

    std::string clip;
    const RigDefinition::Skin* sprites = nullptr;
    // Oldest first, each fading in over those before it.
    std::vector<Playing> playing;

    mutable const RigDefinition* definition = nullptr;
    mutable std::optional<double> placedAt;
    mutable std::vector<PlacedBone> placed;
    // Kept for their memory.
    mutable std::vector<BonePose> pose, incoming;
    std::vector<std::size_t> drawingOrder;
};

// Shows its object's children on a bone of the rig of its parent. Leave the object itself at the parent's origin: only
// the picture moves, so the game runs the same whether it is drawn or not.
class RigAnchor : public Modifier {
public:
    static void Describe(Type<RigAnchor>& type);

    void Apply(DrawState& state) const override;

    std::string bone;

protected:
    void OnCreate() override;

private:
    Ref<Rig> rig;
    std::size_t boneIndex = 0;
};

}  // namespace engine
