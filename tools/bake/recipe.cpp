/*
 * Makes one sound effect from a text recipe. CookRecipe gives each line to FollowLine, which
 * either changes a setting of the shared Effect or mixes one more layer into it, made by sox or
 * played from notes. The settings are applied only after the last line, so they may stand anywhere
 * in the recipe.
 */
#include "recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "problems.h"
#include "score.h"
#include "text_utils.h"
#include "workbench.h"

namespace bake {
namespace {

constexpr double EffectDecibels = -18;
// About as long as the ear gathers a short sound for.
constexpr double LoudnessWindowSeconds = 0.1;
// Limits each time in a recipe and is also the length of an effect that sets none.
constexpr double LongestSeconds = 5;

struct Instrument {
    std::string_view name;
    // The General MIDI program, counted from 0.
    int program;
};

constexpr auto Instruments = std::to_array<Instrument>({
    {"celesta", 8},
    {"glockenspiel", 9},
    {"musicbox", 10},
    {"vibraphone", 11},
    {"marimba", 12},
    {"xylophone", 13},
    {"guitar", 24},
    {"pizzicato", 45},
    {"harp", 46},
    {"timpani", 47},
    {"strings", 48},
    {"trumpet", 56},
    {"bassoon", 70},
    {"clarinet", 71},
    {"flute", 73},
    {"kalimba", 108},
    {"woodblock", 115},
});

using Arguments = std::span<const std::string_view>;

// The words go to sox unchanged as its effects, the first of them being "synth" itself.
Wave Synthesise(Arguments effects) {
    const Workbench bench;
    const std::string raw = bench.File("layer.raw");
    // -R makes noise the same every time. The null input is mono, so that noise is the same in both ears too.
    const std::string rate = std::to_string(Wave::Rate);
    // Sox applies format options to the file named after them: those before -n describe the input,
    // those after it the output, which is stereo floats without a header.
    std::vector<std::string> command{"sox", "-R", "-V1", "-r", rate, "-c", "1", "-n", "-t", "f32", "-c", "2", raw};
    command.insert(command.end(), effects.begin(), effects.end());
    bench.Run(command);
    return Wave::Read(raw);
}

Wave PlayNotes(Arguments words, const fs::path& soundFont) {
    if (words.size() < 3) throw std::runtime_error("notes needs an instrument, a tempo and the notes");
    const auto* instrument =
        std::find_if(Instruments.begin(), Instruments.end(), [&](const Instrument& i) { return i.name == words[0]; });
    if (instrument == Instruments.end())
        throw std::runtime_error(fmt::format("there is no instrument \"{}\"", words[0]));
    // A bare note is a sixteenth and the tempo counts quarters, so at 120 a bare note lasts 0.125
    // seconds. M:none means there is no bar length to keep to, and the beat line plays all notes
    // equally loud.
    const std::string score = fmt::format(
        "X:1\nT:Effect\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI beat 100 100 100 1\n"
        "%%MIDI control 91 40\n{}\n",
        ParseNumber(words[1]), instrument->program, fmt::join(words.subspan(2), " "));
    return Perform(score, soundFont).wave;
}

double Seconds(std::string_view word) {
    const double seconds = ParseNumber(word);
    if (seconds < 0 || seconds > LongestSeconds) {
        throw std::runtime_error(fmt::format("a time must be 0 to {} seconds", LongestSeconds));
    }
    return seconds;
}

struct Effect {
    Wave mix;
    double loudness = 0;
    double length = LongestSeconds;
};

// In "0.1 -6 synth 0.3 sine 440" the layer starts at 0.1 seconds with a gain of -6. Sox needs the
// word "synth", so it is passed on, while "notes" is dropped. A repeated setting replaces the
// earlier one.
void FollowLine(Arguments words, const fs::path& soundFont, Effect& effect) {
    if (words.size() == 2 && words[0] == "loudness") {
        effect.loudness = ParseNumber(words[1]);
    } else if (words.size() == 2 && words[0] == "length") {
        effect.length = Seconds(words[1]);
    } else if (words.size() > 3 && words[2] == "synth") {
        if (Seconds(words[3]) == 0) throw std::runtime_error("synth needs a length, or sox would never stop");
        effect.mix.Mix(Synthesise(words.subspan(2)), Seconds(words[0]), ParseNumber(words[1]));
    } else if (words.size() > 3 && words[2] == "notes") {
        effect.mix.Mix(PlayNotes(words.subspan(3), soundFont), Seconds(words[0]), ParseNumber(words[1]));
    } else {
        throw std::runtime_error("expected loudness, length, or a start and a gain followed by synth or notes");
    }
}

}  // namespace

Wave CookRecipe(const fs::path& file, const fs::path& soundFont) {
    Effect effect;
    Place place{file, 0};
    const std::string text = ReadFile(file);
    for (const std::string_view line : Split(text, '\n')) {
        ++place.line;
        // Everything from a '#' on is a comment; without one, find gives npos and substr keeps the
        // whole line.
        const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
        try {
            if (!words.empty()) FollowLine(words, soundFont, effect);
        } catch (const std::runtime_error& error) {
            // A NotationError ends up here too. Its own line belongs to the score built in
            // PlayNotes, so the recipe's line is given instead.
            throw ContentError(place, error.what());
        }
    }
    effect.mix.EndBy(effect.length);
    // Comes after EndBy, so the level is set on the effect at its final length. A recipe with
    // "loudness 3" aims at -15.
    effect.mix.SetLoudness(EffectDecibels + effect.loudness, LoudnessWindowSeconds);
    // A member of a local is not moved by a plain return, so the move avoids a copy.
    return std::move(effect.mix);
}

}  // namespace bake
