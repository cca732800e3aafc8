/*
 * Loads rigs and their skins on first use and turns a clip and a time into a pose. Sample starts
 * from the bones at rest and lets the clip's tracks change them one after another; a rig then
 * mixes such poses with BlendTowards and gets each bone's matrix from Placement.
 */
#include "engine/animation/rig_definition.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"

namespace engine {

void BonePose::BlendTowards(const BonePose& target, float weight) {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // Rounding makes the weight 0 or 1, so these switch to the target at 0.5.
        const bool stepped = channel == Depth || channel == Frame;
        values[channel] = Lerp(values[channel], target.values[channel], stepped ? std::round(weight) : weight);
    }
}

Matrix BonePose::Placement() const {
    // Untouched channels give a scale of 1. A Stretch of 0.2 with a StretchX of -0.1 gives 1.1
    // across and 1.2 upwards.
    const Vec2 scale = 1 + values[Stretch] + Vec2(values[StretchX], values[StretchY]);
    return Matrix::Of({values[X], values[Y]}, values[Angle], scale);
}

void RigTrack::Apply(double clipTime, BonePose& pose) const {
    // The delay counts in sped-up time: at speed 2, a delay of 1 is over after 0.5 seconds.
    const double rounds = (clipTime * speed - delay) / period;
    // Rounding down also wraps times before the delay is over: with period 2 and delay 1, clip
    // time 0.5 gives -0.25 rounds and so time 1.5.
    const float time = static_cast<float>(rounds - std::floor(rounds)) * period;

    // The last key leads round to the first.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // With keys at 0.25 and 0.75 and a period of 1, time 0.1 lies between -0.25 and 0.25. A single
    // key meets itself one period away, which holds its value.
    const Key from = next == keys.begin() ? Key{keys.back().time - period, keys.back().value} : *std::prev(next);
    const Key to = next == keys.end() ? Key{keys.front().time + period, keys.front().value} : *next;

    if (channel == BonePose::Frame) {
        // Frames are indices, so they replace instead of adding up, and the weight plays no part.
        // The last track with a say wins.
        if (from.value != AnyFrame) pose.values[channel] = from.value;
        return;
    }
    const float progress = (time - from.time) / (to.time - from.time);
    pose.values[channel] += weight * Lerp(from.value, to.value, (1 - std::cos(Pi * progress)) / 2);
}

const RigDefinition& RigDefinition::Get(std::string_view name) {
    auto& loaded = PerRun<StringMap<RigDefinition>>();
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string file = fmt::format("rigs/{}.xml", name);
    const std::optional<std::string> xml = Assets::ReadFile(file);
    if (!xml) throw ContentError(fmt::format("there is no rig \"{}\"", name));
    // If parsing throws, nothing is stored and the next call reads the file again.
    return loaded.emplace(name, Parse("data/" + file, *xml)).first->second;
}

const RigDefinition::Skin& RigDefinition::GetSkin(std::string_view name) const {
    if (const auto found = skins.find(name); found != skins.end()) return found->second;

    Skin skin;
    for (const Part& part : parts) {
        std::vector<Sprite>& sprites = skin.emplace_back();
        // One sprite per frame, in the bone's order, so that a pose's frame number can index the
        // list directly.
        for (const std::string& frame : bones[part.bone].frames) {
            // For skin "red" and frame "2", "{skin}_arm{frame}" becomes "red_arm2".
            const std::string spriteName = ReplaceAll(ReplaceAll(part.sprite, "{skin}", name), "{frame}", frame);
            sprites.push_back(Assets::FindSprite(spriteName));
            if (!sprites.back())
                throw ContentError(fmt::format("{}: there is no sprite \"{}\"", part.where, spriteName));
        }
    }
    return skins.emplace(name, std::move(skin)).first->second;
}

std::optional<std::size_t> RigDefinition::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

void RigDefinition::Sample(const Clip* clip, double time, std::vector<BonePose>& pose) const {
    pose.clear();
    for (const Bone& bone : bones) pose.push_back(bone.rest);
    if (!clip) return;
    for (const RigTrack& track : *clip) track.Apply(time, pose[track.bone]);
}

}  // namespace engine
