#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/animation/rig_definition.h"

namespace engine {
namespace {

using Node = pugi::xml_node;
using Clip = RigDefinition::Clip;

constexpr std::array<std::string_view, BonePose::ChannelCount> ChannelNames{
    "x", "y", "angle", "stretch", "stretchX", "stretchY", "fade", "depth", "frame"};

class RigReader {
public:
    RigReader(std::string file, std::string_view source) : xml(source) { rig.file = std::move(file); }

    RigDefinition Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
        if (!parsed) throw ContentError(fmt::format("{}: {}", Where(parsed.offset), parsed.description()));

        for (const Node node : document.document_element()) {
            const std::string_view tag = node.name();
            if (tag == "Bone") {
                ReadBone(node, std::nullopt);
            } else if (tag == "Part") {
                ReadPart(node);
            } else if (tag == "Motion" || tag == "Clip") {
                ReadMotion(node, tag == "Clip" ? rig.clips : motions);
            } else {
                Fail(node, "unknown element", tag);
            }
        }
        return std::move(rig);
    }

private:
    void ReadBone(Node node, std::optional<std::size_t> parent) {
        if (std::string_view(node.name()) != "Bone") Fail(node, "unknown element", node.name());
        RigDefinition::Bone bone{.name = Required(node, "name"), .parent = parent};
        if (rig.FindBone(bone.name)) Fail(node, "a second bone named", bone.name);

        for (std::string_view frame : Words(node.attribute("frames").value())) bone.frames.emplace_back(frame);
        if (bone.frames.empty()) bone.frames.emplace_back();
        for (const auto& [channel, text] : Channels(node, {"name", "frames"})) {
            bone.rest.values[channel] = Value(node, bone, channel, text);
        }
        if (bone.rest.values[BonePose::Frame] == RigTrack::AnyFrame) Fail(node, "unknown frame", "-");

        const std::size_t index = rig.bones.size();
        rig.bones.push_back(std::move(bone));
        for (const Node child : node) ReadBone(child, index);
    }

    void ReadPart(Node node) {
        Allow(node, {"bone", "bendsTo", "sprite"});
        const std::string_view chainEnd = node.attribute("bendsTo").value();
        for (std::size_t bone : Bones(node)) {
            std::size_t last = bone;
            while (!chainEnd.empty() && rig.bones[last].name != chainEnd) {
                ++last;
                if (last == rig.bones.size() || rig.bones[last].parent != last - 1) {
                    Fail(node, "no chain of bones leads to", chainEnd);
                }
            }
            rig.parts.push_back({bone, last, Required(node, "sprite"), Where(node.offset_debug())});
        }
    }

    void ReadMotion(Node node, StringMap<Clip>& into) {
        Allow(node, {"name"});
        Clip clip;
        for (const Node child : node) {
            const std::string_view tag = child.name();
            if (tag == "Use") {
                ReadUse(child, clip);
            } else if (tag == "Pose" || tag == "Wave" || tag == "Keys") {
                ReadTracks(child, clip);
            } else {
                Fail(child, "unknown element", tag);
            }
        }
        const std::string name = Required(node, "name");
        if (!into.emplace(name, std::move(clip)).second) Fail(node, "a second motion named", name);
    }

    void ReadUse(Node node, Clip& clip) const {
        Allow(node, {"motion", "speed", "weight"});
        const std::string name = Required(node, "motion");
        const auto motion = motions.find(name);
        if (motion == motions.end()) Fail(node, "unknown motion", name);
        for (RigTrack track : motion->second) {
            track.speed *= Number(node, "speed", 1);
            track.weight *= Number(node, "weight", 1);
            clip.push_back(std::move(track));
        }
    }

    void ReadTracks(Node node, Clip& clip) const {
        RigTrack track{.period = Number(node, "period", 1), .delay = Number(node, "delay", 0)};
        if (track.period <= 0) Fail(node, "a period must be above 0, not", node.attribute("period").value());
        for (std::size_t bone : Bones(node)) {
            track.bone = bone;
            for (const auto& [channel, text] : Channels(node, {"bone", "period", "delay", "lag"})) {
                track.channel = channel;
                track.keys = ReadKeys(node, track, text);
                clip.push_back(track);
            }
            track.delay += Number(node, "lag", 0);
        }
    }

    std::vector<RigTrack::Key> ReadKeys(Node node, const RigTrack& track, std::string_view text) const {
        const auto value = [&](std::string_view word) {
            return Value(node, rig.bones[track.bone], track.channel, word);
        };
        const std::string_view tag = node.name();
        if (tag == "Pose") return {{0, value(text)}};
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
            const bool inOrder = keys.empty() ? time >= 0 : time > keys.back().time;
            if (!inOrder || time >= track.period) Fail(node, "a key out of order or beyond the period:", word);
            keys.push_back({time, value(halves[1])});
        }
        if (keys.empty()) Fail(node, "no keys for", ChannelNames[track.channel]);
        return keys;
    }

    float Value(Node node, const RigDefinition::Bone& bone, BonePose::Channel channel, std::string_view text) const {
        if (channel != BonePose::Frame) return Number(node, text);
        if (text == "-") return RigTrack::AnyFrame;
        const auto frame = std::ranges::find(bone.frames, text);
        if (frame == bone.frames.end()) Fail(node, "unknown frame", text);
        return static_cast<float>(frame - bone.frames.begin());
    }

    std::vector<std::size_t> Bones(Node node) const {
        std::vector<std::size_t> bones;
        for (std::string_view name : Words(Required(node, "bone"))) {
            const std::optional<std::size_t> bone = rig.FindBone(name);
            if (!bone) Fail(node, "unknown bone", name);
            bones.push_back(*bone);
        }
        return bones;
    }

    // Every attribute but the given ones must be a channel.
    std::vector<std::pair<BonePose::Channel, std::string_view>> Channels(
        Node node, std::initializer_list<std::string_view> others) const {
        std::vector<std::pair<BonePose::Channel, std::string_view>> channels;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (std::ranges::count(others, name) > 0) continue;
            const auto channel = std::ranges::find(ChannelNames, name);
            if (channel == ChannelNames.end()) Fail(node, "unknown attribute", name);
            channels.emplace_back(static_cast<BonePose::Channel>(channel - ChannelNames.begin()), attribute.value());
        }
        return channels;
    }

    void Allow(Node node, std::initializer_list<std::string_view> attributes) const {
        const auto channels = Channels(node, attributes);
        if (!channels.empty()) Fail(node, "unknown attribute", ChannelNames[channels.front().first]);
    }

    const char* Required(Node node, const char* attribute) const {
        const char* text = node.attribute(attribute).value();
        if (*text == '\0') Fail(node, "missing attribute", attribute);
        return text;
    }

    float Number(Node node, std::string_view text) const {
        const std::optional<float> number = ParseNumber<float>(text);
        if (!number || !std::isfinite(*number)) Fail(node, "expected a number, not", text);
        return *number;
    }

    float Number(Node node, const char* attribute, float otherwise) const {
        const pugi::xml_attribute given = node.attribute(attribute);
        return given ? Number(node, given.value()) : otherwise;
    }

    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", rig.file, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
    }

    [[noreturn]] void Fail(Node node, std::string_view problem, std::string_view subject) const {
        throw ContentError(fmt::format("{}: {} \"{}\"", Where(node.offset_debug()), problem, subject));
    }

    std::string_view xml;
    RigDefinition rig;
    StringMap<Clip> motions;
};

}  // namespace

RigDefinition RigDefinition::Parse(std::string file, std::string_view xml) {
    return RigReader(std::move(file), xml).Read();
}

}  // namespace engine
