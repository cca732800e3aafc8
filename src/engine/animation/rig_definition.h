// The bones, parts and clips of one file in "rigs/" (docs/art.md), shared by every rig that plays it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace engine {

// What a clip can change on a bone. Each is 0 when untouched, so that motions simply add up.
struct BonePose {
    enum Channel { X, Y, Angle, Stretch, StretchX, StretchY, Fade, Depth, Frame, ChannelCount };

    // Depth and frame have no values in between: they change half-way.
    void BlendTowards(const BonePose& target, float weight);
    Matrix Placement() const;

    std::array<float, ChannelCount> values{};
};

// One channel of one bone, repeating with a period of its own.
struct RigTrack {
    struct Key {
        float time = 0, value = 0;
    };
    // A frame key that leaves the choice to earlier tracks.
    static constexpr float AnyFrame = -1;

    void Apply(double clipTime, BonePose& pose) const;

    std::size_t bone = 0;
    BonePose::Channel channel = BonePose::X;
    float period = 1, delay = 0, speed = 1, weight = 1;
    // At least one, in order of time.
    std::vector<Key> keys;
};

struct RigDefinition {
    struct Bone {
        std::string name;
        // Parents come before their children.
        std::optional<std::size_t> parent;
        BonePose rest;
        std::vector<std::string> frames;
    };
    struct Part {
        bool Bends() const { return lastBone != bone; }

        // A part that bends follows the whole chain from `bone` to `lastBone`.
        std::size_t bone = 0, lastBone = 0;
        std::string sprite, where;
    };
    using Clip = std::vector<RigTrack>;
    // For each part, a sprite for each frame of its bone.
    using Skin = std::vector<std::vector<Sprite>>;

    // Reads the file on first use. Like the next two, it throws ContentError with file and line.
    static const RigDefinition& Get(std::string_view name);
    static RigDefinition Parse(std::string file, std::string_view xml);
    const Skin& GetSkin(std::string_view name) const;

    std::optional<std::size_t> FindBone(std::string_view name) const;
    // Without a clip, the bones at rest.
    void Sample(const Clip* clip, double time, std::vector<BonePose>& pose) const;

    std::string file;
    std::vector<Bone> bones;
    // Back to front.
    std::vector<Part> parts;
    StringMap<Clip> clips;
    mutable StringMap<Skin> skins;
};

}  // namespace engine
