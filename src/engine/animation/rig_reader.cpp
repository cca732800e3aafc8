/*
 * Turns the XML of a rig into a RigDefinition, with names resolved to indices. RigReader goes
 * through the elements once, from top to bottom, so a bone must stand before the parts and motions
 * that name it, and a motion before any Use of it. Each problem goes through Fail with the place
 * of its element. Motions live only in the reader: their tracks are copied into the clips that use
 * them.
 */
#include <fmt/format.h>

#include "engine/animation/rig_definition.h"
#include "engine/assets/element.h"

namespace engine {
namespace {

using Tracks = RigDefinition::Clip;

// In the order of BonePose::Channel, because a name's position here is cast to the channel.
constexpr std::array<std::string_view, BonePose::ChannelCount> ChannelNames{
    "x", "y", "angle", "stretch", "stretchX", "stretchY", "fade", "depth", "frame"};

[[noreturn]] void Fail(const Element& node, std::string_view problem, std::string_view subject) {
    FailAt(node.where, fmt::format("{} \"{}\"", problem, subject));
}

// Every attribute but the given ones must be a channel.
std::vector<std::pair<BonePose::Channel, std::string_view>> Channels(const Element& node,
                                                                     std::initializer_list<std::string_view> others) {
    std::vector<std::pair<BonePose::Channel, std::string_view>> channels;
    for (const Element::Attribute& attribute : node.attributes) {
        const std::string_view name = attribute.name;
        if (std::ranges::count(others, name) > 0) continue;
        const auto channel = std::ranges::find(ChannelNames, name);
        if (channel == ChannelNames.end()) Fail(node, "unknown attribute", name);
        channels.emplace_back(static_cast<BonePose::Channel>(channel - ChannelNames.begin()), attribute.value);
    }
    return channels;
}

void Allow(const Element& node, std::initializer_list<std::string_view> attributes) {
    // Channels already fails on names it does not know; what it returns are channels, which are
    // not welcome here either.
    const auto channels = Channels(node, attributes);
    if (!channels.empty()) Fail(node, "unknown attribute", ChannelNames[channels.front().first]);
}

std::string Required(const Element& node, std::string_view attribute) {
    const std::string_view text = node.Get(attribute);
    // An attribute that is there but empty counts as missing.
    if (text.empty()) Fail(node, "missing attribute", attribute);
    return std::string(text);
}

float Number(const Element& node, std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    // Infinity and NaN are refused too, as they would spread through every sum and matrix that
    // they enter.
    if (!number || !std::isfinite(*number)) Fail(node, "expected a number, not", text);
    return *number;
}

float Number(const Element& node, std::string_view attribute, float otherwise) {
    // The default stands in only for an absent attribute; one that cannot be read is an error.
    return node.Find(attribute) ? Number(node, node.Get(attribute)) : otherwise;
}

// Good for one Read, which moves the finished rig out. Bones are only ever appended, so an index
// handed out while reading stays right.
class RigReader {
public:
    RigDefinition Read(const Element& root) {
        for (const Element& node : root.children) {
            const std::string_view tag = node.tag;
            if (tag == "Bone") {
                ReadBone(node, std::nullopt);
            } else if (tag == "Part") {
                ReadPart(node);
            } else if (tag == "Motion" || tag == "Clip") {
                // Both are read alike, but only a Motion can be named by Use, and only a Clip ends
                // up in the rig.
                ReadMotion(node, tag == "Clip" ? rig.clips : motions);
            } else {
                Fail(node, "unknown element", tag);
            }
        }
        return std::move(rig);
    }

private:
    void ReadBone(const Element& node, std::optional<std::size_t> parent) {
        // Child elements arrive here straight from the recursion, without the tag check in Read.
        if (node.tag != "Bone") Fail(node, "unknown element", node.tag);
        RigDefinition::Bone bone{.name = Required(node, "name"), .parent = parent};
        if (rig.FindBone(bone.name)) Fail(node, "a second bone named", bone.name);

        for (std::string_view frame : Words(node.Get("frames"))) bone.frames.emplace_back(frame);
        // A bone without frames gets one with an empty name, so frame 0 exists and each part on it
        // has a sprite.
        if (bone.frames.empty()) bone.frames.emplace_back();
        // The frames must be in place by now, since the value of "frame" is looked up among them.
        for (const auto& [channel, text] : Channels(node, {"name", "frames"})) {
            bone.rest.values[channel] = Value(node, bone, channel, text);
        }
        // The rest pose has no earlier track to leave the choice to, and -1 is no index.
        if (bone.rest.values[BonePose::Frame] == RigTrack::AnyFrame) Fail(node, "unknown frame", "-");

        const std::size_t index = rig.bones.size();
        rig.bones.push_back(std::move(bone));
        // Coming after the push, this puts parents before their children, and a first child
        // directly after its parent.
        for (const Element& child : node.children) ReadBone(child, index);
    }

    void ReadPart(const Element& node) {
        Allow(node, {"bone", "bendsTo", "sprite"});
        const std::string_view chainEnd = node.Get("bendsTo");
        // Each bone listed gets a part of its own with the same sprite pattern.
        for (std::size_t bone : Bones(node)) {
            std::size_t last = bone;
            while (!chainEnd.empty() && rig.bones[last].name != chainEnd) {
                ++last;
                // A chain must be consecutive bones, each the parent of the next, because DrawBent
                // steps through them by index. With arm 0, hand 1 and finger 2 nested in turn,
                // "arm" can bend to "finger"; a sibling in between ends the search.
                if (last == rig.bones.size() || rig.bones[last].parent != last - 1) {
                    Fail(node, "no chain of bones leads to", chainEnd);
                }
            }
            rig.parts.push_back({bone, last, Required(node, "sprite"), node.where});
        }
    }

    void ReadMotion(const Element& node, StringMap<Tracks>& into) {
        Allow(node, {"name"});
        Tracks clip;
        for (const Element& child : node.children) {
            const std::string_view tag = child.tag;
            if (tag == "Use") {
                ReadUse(child, clip);
            } else if (tag == "Pose" || tag == "Wave" || tag == "Keys") {
                ReadTracks(child, clip);
            } else {
                Fail(child, "unknown element", tag);
            }
        }
        const std::string name = Required(node, "name");
        // The motion becomes known only here, after its children are read, so it cannot use itself
        // and uses cannot form a circle.
        if (!into.emplace(name, std::move(clip)).second) Fail(node, "a second motion named", name);
    }

    void ReadUse(const Element& node, Tracks& clip) const {
        Allow(node, {"motion", "speed", "weight"});
        const std::string name = Required(node, "motion");
        const auto motion = motions.find(name);
        if (motion == motions.end()) Fail(node, "unknown motion", name);
        // Works on a copy, so the motion stays as it was for other uses.
        for (RigTrack track : motion->second) {
            // Factors multiply through nested uses: speed 2 inside a use at 0.5 comes to 1. The
            // delay is left as it is.
            track.speed *= Number(node, "speed", 1);
            track.weight *= Number(node, "weight", 1);
            clip.push_back(std::move(track));
        }
    }

    void ReadTracks(const Element& node, Tracks& clip) const {
        RigTrack track{.period = Number(node, "period", 1), .delay = Number(node, "delay", 0)};
        // Apply divides by the period.
        if (track.period <= 0) Fail(node, "a period must be above 0, not", node.Get("period"));
        for (std::size_t bone : Bones(node)) {
            track.bone = bone;
            for (const auto& [channel, text] : Channels(node, {"bone", "period", "delay", "lag"})) {
                track.channel = channel;
                // Read anew for each bone, because the same frame name can have another index on
                // the next one.
                track.keys = ReadKeys(node, track, text);
                clip.push_back(track);
            }
            // Each further bone in the list starts later: with a lag of 0.1, three bones have
            // delays of 0, 0.1 and 0.2 on top of the common one.
            track.delay += Number(node, "lag", 0);
        }
    }

    std::vector<RigTrack::Key> ReadKeys(const Element& node, const RigTrack& track, std::string_view text) const {
        const auto value = [&](std::string_view word) {
            return Value(node, rig.bones[track.bone], track.channel, word);
        };
        const std::string_view tag = node.tag;
        // A single key holds its value all the time, whatever the period.
        if (tag == "Pose") return {{0, value(text)}};
        // With period 2 and value 10, the crest is at 0.5 and the trough of -10 at 1.5, passing 0
        // at times 0 and 1.
        if (tag == "Wave") {
            if (track.channel == BonePose::Frame) Fail(node, "a wave cannot change", "frame");
            // Keys are joined by half a cosine, so a crest and a trough make a sine.
            return {{track.period / 4, value(text)}, {track.period * 3 / 4, -value(text)}};
        }

        std::vector<RigTrack::Key> keys;
        for (std::string_view word : Words(text)) {
            const std::vector<std::string_view> halves = Split(word, ':');
            if (halves.size() != 2) Fail(node, "expected time:value, not", word);
            const float time = Number(node, halves[0]);
            // Times must strictly rise, because Apply divides by the gap between two keys. The
            // period itself is excluded, as it is time 0 of the next round: with period 1, a key
            // at 1 fails.
            const bool inOrder = keys.empty() ? time >= 0 : time > keys.back().time;
            if (!inOrder || time >= track.period) Fail(node, "a key out of order or beyond the period:", word);
            keys.push_back({time, value(halves[1])});
        }
        // Apply reads the first and last key without asking whether there are any.
        if (keys.empty()) Fail(node, "no keys for", ChannelNames[track.channel]);
        return keys;
    }

    float Value(const Element& node, const RigDefinition::Bone& bone, BonePose::Channel channel,
                std::string_view text) const {
        if (channel != BonePose::Frame) return Number(node, text);
        // Tested before the names, so a frame that is itself called "-" cannot be chosen.
        if (text == "-") return RigTrack::AnyFrame;
        const auto frame = std::ranges::find(bone.frames, text);
        if (frame == bone.frames.end()) Fail(node, "unknown frame", text);
        // The index is kept as a float because all channels share one array.
        return static_cast<float>(frame - bone.frames.begin());
    }

    std::vector<std::size_t> Bones(const Element& node) const {
        std::vector<std::size_t> bones;
        const std::string names = Required(node, "bone");
        for (std::string_view name : Words(names)) {
            const std::optional<std::size_t> bone = rig.FindBone(name);
            if (!bone) Fail(node, "unknown bone", name);
            // Keeps the order of the attribute, which decides how the lag builds up. A name given
            // twice counts twice.
            bones.push_back(*bone);
        }
        return bones;
    }

    RigDefinition rig;
    StringMap<Tracks> motions;
};

}  // namespace

RigDefinition RigDefinition::Parse(std::string file, std::string_view xml) {
    RigDefinition rig = RigReader().Read(Element::Parse(xml, file));
    // The name is moved only now, since parsing needed it for the places in error messages.
    rig.file = std::move(file);
    return rig;
}

}  // namespace engine
