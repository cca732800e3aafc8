// A value over time, written as "0: 1, 0.2: 1.3 OutBack, 0.5: 1". An ease shapes the way to the key that names it.
#pragma once

#include <vector>

#include "engine/assets/value.h"
#include "engine/tween/ease.h"

namespace engine {

template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        std::optional<Ease> ease;
    };

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    // These two need at least one key, and are level beyond the ends.
    T Held(float time) const {
        const auto next = After(time);
        return (next == keys.begin() ? next : next - 1)->value;
    }
    T Blended(float time, Ease usualEase = Ease::Linear) const {
        const auto next = After(time);
        if (next == keys.begin() || next == keys.end()) return Held(time);
        const Key& last = *(next - 1);
        const float progress = (time - last.time) / (next->time - last.time);
        return Lerp(last.value, next->value, Evaluate(next->ease.value_or(usualEase), progress));
    }

    std::vector<Key> keys;

private:
    auto After(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

// The keys with their values still as text. A key without a time is at 0.
std::vector<Keyframes<std::string_view>::Key> SplitKeyframes(std::string_view text);

template <class T>
struct ValueParser<Keyframes<T>> {
    static Keyframes<T> Parse(std::string_view text) {
        Keyframes<T> frames;
        for (const auto& key : SplitKeyframes(text))
            frames.keys.push_back({key.time, ParseValue<T>(key.value), key.ease});
        return frames;
    }
};

}  // namespace engine
