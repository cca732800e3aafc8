/*
 * Resolves a path to a clip by probing the asset folder, first for a .wav and then for a .ogg; the
 * file that exists decides whether the clip counts as music.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"

namespace engine {

AudioClip AudioClip::Find(std::string_view path) {
    AudioClip clip;
    clip.path = path;
    for (const bool isMusic : {false, true}) {
        clip.isMusic = isMusic;
        if (Assets::Exists(clip.File())) return clip;
    }
    return {};
}

std::string AudioClip::File() const {
    return "sound/" + path + (isMusic ? ".ogg" : ".wav");
}

AudioClip ValueParser<AudioClip>::Parse(std::string_view text) {
    AudioClip clip = AudioClip::Find(text);
    if (!clip && !text.empty()) ThrowBadValue(text, "the path of a sound");
    return clip;
}

}  // namespace engine
