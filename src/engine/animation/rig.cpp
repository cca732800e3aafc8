/*
 * Works out where each bone of a rig stands and draws the sprites on them. OnCreate and CrossFade
 * only record clips and start times in `playing`; PlacedBones samples and blends those clips,
 * chains the bones from parent to child and keeps the result until the time or the clip changes.
 * Draw, Contains and BoneMatrix all go through it, and RigAnchor uses BoneMatrix to move its
 * object's children along with a bone.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/assets/type.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A part that is fainter than this lets taps through.
constexpr float SolidAlpha = 0.5f;
// Slices of a bending part around each joint.
constexpr int SlicesPerJoint = 4;

}  // namespace

void Rig::Describe(Type<Rig>& type) {
    type.Base<Drawable>();
    type.Field("rig", &Rig::rig);
    type.Field("skin", &Rig::skin);
    type.Field("clip", &Rig::clip);
    type.Field("pixelsPerUnit", &Rig::pixelsPerUnit);
}

void Rig::OnCreate() {
    // A CrossFade that came before creation has already filled the list, and its clip is kept. An
    // empty clip name gives a null clip, which Sample shows as the bones at rest.
    if (playing.empty()) playing.push_back({clip.empty() ? nullptr : &FindClip(clip), Time::Now(), 0});
    sprites = &Definition().GetSkin(skin);
}

const RigDefinition& Rig::Definition() const {
    // Looked up once: changing `rig` after the first call has no effect.
    if (!definition) definition = &RigDefinition::Get(rig);
    return *definition;
}

const RigDefinition::Clip& Rig::FindClip(std::string_view name) const {
    // Definition() must run before the plain `definition` is used below, as it may still be null.
    const auto found = Definition().clips.find(name);
    if (found == definition->clips.end()) {
        throw ContentError(fmt::format("{}: there is no clip \"{}\"", definition->file, name));
    }
    return found->second;
}

void Rig::CrossFade(std::string_view clipName, float seconds) {
    // Comes before any change, so an unknown name throws and leaves the running clips as they
    // were.
    const RigDefinition::Clip& next = FindClip(clipName);
    if (clipName == clip) return;
    clip = clipName;

    // A clip that has faded in hides all older ones.
    while (playing.size() > 1 && playing[1].Weight() == 1) playing.erase(playing.begin());
    // The first clip has nothing to fade in over, so it shows in full at once.
    playing.push_back({&next, Time::Now(), playing.empty() ? 0 : seconds});
    // The pose may already have been worked out for this very time, without the new clip.
    placedAt.reset();
}

float Rig::Playing::Weight() const {
    if (fadeSeconds <= 0) return 1;
    const float t = Clamp01(static_cast<float>(Time::Now() - startTime) / fadeSeconds);
    // Eases in and out: a quarter of the way through the fade the weight is 0.156, half-way it is
    // 0.5. At the end it is exactly 1, which the comparisons with 1 rely on.
    return t * t * (3 - 2 * t);
}

const std::vector<Rig::PlacedBone>& Rig::PlacedBones() const {
    const double now = Time::Now();
    if (placedAt == now) return placed;

    const RigDefinition& skeleton = Definition();
    // The rest pose is the base, and also the result when nothing is playing.
    skeleton.Sample(nullptr, 0, pose);
    for (std::size_t i = 0; i < playing.size(); ++i) {
        // The next clip would replace this one completely, so sampling it would be wasted. The
        // entry itself stays until the next CrossFade.
        if (i + 1 < playing.size() && playing[i + 1].Weight() == 1) continue;
        const float weight = playing[i].Weight();
        skeleton.Sample(playing[i].clip, now - playing[i].startTime, incoming);
        // Each clip covers a share of the mix so far. With weights 1, 0.5 and 0.5 the oldest ends
        // up with 0.25, the middle one with 0.25 and the newest with 0.5.
        for (std::size_t bone = 0; bone < pose.size(); ++bone) pose[bone].BlendTowards(incoming[bone], weight);
    }

    // Bones are measured in pixels. At 100 pixels per unit, a root bone at x = 250 lands at 2.5
    // units.
    const PlacedBone origin{.placement = Matrix::Of({}, 0, Vec2(1 / pixelsPerUnit))};
    placed.resize(pose.size());
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        const std::optional<std::size_t> parentIndex = skeleton.bones[bone].parent;
        // The parent's entry is already new, because parents come before their children in the
        // list.
        const PlacedBone& parent = parentIndex ? placed[*parentIndex] : origin;
        const auto& values = pose[bone].values;
        // Fade and depth pass down the chain: a bone faded by 0.5 under a parent faded by 0.5 has
        // an alpha of 0.25, and depths add up. The frame is the bone's own.
        placed[bone] = {.placement = parent.placement * pose[bone].Placement(),
                        .alpha = parent.alpha * Clamp01(1 - values[BonePose::Fade]),
                        .depth = parent.depth + Truncate(std::round(values[BonePose::Depth])),
                        .frame = Truncate<std::size_t>(values[BonePose::Frame])};
    }
    placedAt = now;
    return placed;
}

Matrix Rig::BoneMatrix(std::size_t bone) const {
    // The placement expects pixels, so the units that a caller gives are turned into pixels first.
    return PlacedBones()[bone].placement * Matrix::Of({}, 0, Vec2(pixelsPerUnit));
}

void Rig::Draw(Painter& painter) {
    if (!sprites) return;
    // This also fills `placed`, which DrawBent reads directly.
    const std::vector<PlacedBone>& bones = PlacedBones();
    const auto boneOf = [&](std::size_t part) -> const PlacedBone& { return bones[definition->parts[part].bone]; };

    drawingOrder.resize(sprites->size());
    std::iota(drawingOrder.begin(), drawingOrder.end(), 0);
    // The part's index settles equal depths, so they keep the file's order: parts 0, 1 and 2 with
    // depths 1, 0 and 1 are drawn as 1, 0, 2.
    std::ranges::sort(drawingOrder, {}, [&](std::size_t part) { return std::pair(boneOf(part).depth, part); });

    for (std::size_t part : drawingOrder) {
        const PlacedBone& bone = boneOf(part);
        if (bone.alpha == 0) continue;
        const Sprite& plain = (*sprites)[part][bone.frame];
        const Sprite sprite = grey ? plain.Grey() : plain;
        const Color tint = color.WithAlpha(color.a * bone.alpha);
        if (definition->parts[part].Bends()) {
            DrawBent(painter, definition->parts[part], sprite, tint);
        } else {
            painter.Draw(sprite, bone.placement, tint);
        }
    }
}

// The sprite stands upright along the chain at rest. Its middle line rounds each joint on a Bezier curve that runs from
// half-way along one bone to half-way along the next.
void Rig::DrawBent(Painter& painter, const RigDefinition::Part& part, const Sprite& sprite, Color tint) const {
    const Rect& ink = sprite->ink;
    std::vector<Painter::Point> points;
    // Adds the left and right edge of the sprite at one height. For ink from -10 to 90, a height
    // of 40 takes the texture at 0.5 of the way up.
    const auto addSlice = [&](float height, Vec2 middle, Vec2 across) {
        const float up = (height - ink.min.y) / ink.Size().y;
        points.push_back({middle + across * ink.min.x, sprite->uv.At({0, up}), tint});
        points.push_back({middle + across * ink.max.x, sprite->uv.At({1, up}), tint});
    };

    const Matrix& first = placed[part.bone].placement;
    addSlice(ink.min.y, first.Point({0, ink.min.y}), first.x);
    float jointHeight = 0;
    for (std::size_t bone = part.bone + 1; bone <= part.lastBone; ++bone) {
        const Matrix &below = placed[bone - 1].placement, &above = placed[bone].placement;
        // A bone's y at rest is its distance from the joint before it, as the chain stands
        // upright.
        const float length = definition->bones[bone].rest.values[BonePose::Y];
        const Vec2 from = below.Point({0, length / 2}), to = above.Point({0, length / 2});
        jointHeight += length;
        for (int slice = 0; slice < SlicesPerJoint; ++slice) {
            // The slices sit in the middle of equal steps: 0.125, 0.375, 0.625 and 0.875.
            const float t = (slice + 0.5f) / SlicesPerJoint;
            const Vec2 middle = Lerp(Lerp(from, above.origin, t), Lerp(above.origin, to, t), t);
            // With a joint at height 100 and a length of 100, the slices take the sprite at 62.5,
            // 87.5, 112.5 and 137.5.
            addSlice(jointHeight + (t - 0.5f) * length, middle, Lerp(below.x, above.x, t));
        }
    }
    const Matrix& last = placed[part.lastBone].placement;
    // At rest the last bone's origin is at `jointHeight`, so that much comes off to get a height
    // in its own space.
    addSlice(ink.max.y, last.Point({0, ink.max.y - jointHeight}), last.x);

    std::vector<int> indices;
    // Neighbouring slices share their points: each run of three points is a triangle, so two
    // slices make two.
    for (int i = 0; i + 2 < std::ssize(points); ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
    painter.Mesh(*sprite->texture, points, indices);
}

bool Rig::Contains(Vec2 local) const {
    if (!sprites) return false;
    for (std::size_t part = 0; part < sprites->size(); ++part) {
        const PlacedBone& bone = PlacedBones()[definition->parts[part].bone];
        // A bone stretched down to nothing has a determinant of 0 and no inverse to bring the
        // point back with.
        if (definition->parts[part].Bends() || bone.alpha < SolidAlpha || bone.placement.Determinant() == 0) continue;
        if ((*sprites)[part][bone.frame]->ink.Contains(bone.placement.Inverse().Point(local))) return true;
    }
    return false;
}

void RigAnchor::Describe(Type<RigAnchor>& type) {
    type.Field("bone", &RigAnchor::bone);
}

void RigAnchor::OnCreate() {
    const Object* parent = GetObject()->Parent();
    Rig* parentRig = parent ? parent->Get<Rig>() : nullptr;
    const std::optional<std::size_t> found = parentRig ? parentRig->Definition().FindBone(bone) : std::nullopt;
    // Covers a missing parent, a parent without a rig and an unknown bone alike.
    if (!found)
        throw ContentError(fmt::format("{}: its parent has no rig with a bone \"{}\"", GetObject()->Path(), bone));
    rig = parentRig;
    boneIndex = *found;
}

void RigAnchor::Apply(DrawState& state) const {
    // Without children there is nothing to move, so the pose is not worked out for it.
    if (rig && !GetObject()->Children().empty()) state.toWindow = state.toWindow * rig->BoneMatrix(boneIndex);
}

}  // namespace engine
