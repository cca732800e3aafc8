// A baked sound, named by its path: "Audio/click". It is decoded when it is first played.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/value.h"

namespace engine {

class AudioClip {
public:
    // Tests false when there is no such sound.
    static AudioClip Find(std::string_view path);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const { return path; }
    // Its file in the asset folder.
    std::string File() const;
    // Music is long and compressed: it is better decoded as it plays.
    bool IsMusic() const { return isMusic; }

private:
    std::string path;
    bool isMusic = false;
};

// The clip's path, or nothing for no clip.
template <>
struct ValueParser<AudioClip> {
    static AudioClip Parse(std::string_view text);
};

}  // namespace engine
