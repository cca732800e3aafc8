/*
 * Cuts a line of keys into times, value texts and eases; the values are views into the given text,
 * which must outlive them.
 */
#include "engine/animation/keyframes.h"

namespace engine {

std::vector<Keyframes<std::string_view>::Key> SplitKeyframes(std::string_view text) {
    std::vector<Keyframes<std::string_view>::Key> keys;
    if (Trim(text).empty()) return keys;

    for (const std::string_view item : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(item, ':');
        if (parts.size() > 2) ThrowBadValue(item, "one key, as time: value");
        const float time = parts.size() == 2 ? ParseValue<float>(Trim(parts.front())) : 0;
        // Equal times are allowed and make a jump.
        if (!keys.empty() && time < keys.back().time) ThrowBadValue(text, "keys in order of time");

        auto& key = keys.emplace_back();
        key.time = time;
        key.value = Trim(parts.back());
        const std::size_t lastSpace = key.value.rfind(' ');
        // A last word that starts with a letter is an ease: "1.3 OutBack" splits, while "10 20"
        // stays whole.
        if (lastSpace != std::string_view::npos && key.value[lastSpace + 1] >= 'A') {
            key.ease = ParseValue<Ease>(key.value.substr(lastSpace + 1));
            key.value = Trim(key.value.substr(0, lastSpace));
        }
    }
    return keys;
}

}  // namespace engine
