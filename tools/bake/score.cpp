#include "score.h"

#include <cstdlib>

#include "midi.h"
#include "text_utils.h"
#include "workbench.h"

namespace bake {
namespace {

/// A complaint reads "Warning in line-char 12-30 : what is wrong".
void ThrowFirstComplaint(const std::string& printed) {
    constexpr std::string_view Marker = " in line-char ";
    for (const std::string_view line : Split(printed, '\n')) {
        const size_t at = line.find(Marker);
        if (at == std::string::npos) continue;
        throw NotationError(std::atoi(&line[at + Marker.size()]), std::string(Trim(line.substr(line.find(':') + 1))));
    }
}

}  // namespace

Performance Perform(std::string_view score, const fs::path& soundFont) {
    const Workbench bench;
    const std::string abc = bench.File("score.abc");
    const std::string midi = bench.File("score.mid");
    const std::string raw = bench.File("score.raw");
    WriteFile(abc, score);
    ThrowFirstComplaint(bench.Run({"abc2midi", abc, "-o", midi}));

    // The empty command file keeps the user's own settings out; loading on demand unpacks only the samples in use.
    const std::vector<std::string_view> words = Words(
        "fluidsynth -niq -f /dev/null -T raw -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
        "-o synth.chorus.active=0 -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.35 -o synth.reverb.level=0.7");
    std::vector<std::string> command(words.begin(), words.end());
    command.insert(command.end(), {"-r", std::to_string(Wave::Rate), "-F", raw, soundFont, midi});
    bench.Run(command);
    return {Wave::Read(raw), TuneSeconds(ReadFile(midi))};
}

}  // namespace bake
