/*
 * Bakes music from .abc scores and effects from .sfx recipes. The table Kinds pairs each source
 * extension with its output extension and maker. BakeSounds makes only what the cache lacks, then
 * copies every sound found there to the output, so one that failed is left out.
 */
#include <fmt/core.h>

#include "jobs.h"
#include "recipe.h"
#include "score.h"
#include "stages.h"
#include "workbench.h"

namespace bake {
namespace {

// Part of every sound's key: raise it when the same source should now sound different.
constexpr int SoundVersion = 2;

// Well under the effects, and measured over several bars.
constexpr double MusicDecibels = -27;
constexpr double MusicWindowSeconds = 10;

std::string MakeMusic(const fs::path& file, const fs::path& soundFont) {
    Performance music;
    try {
        music = Perform(ReadFile(file), soundFont);
    } catch (const NotationError& error) {
        // The score is the file's text unchanged, so the error's line is also the line in the
        // file.
        throw ContentError({file, error.line}, error.what());
    }
    music.wave.FoldIntoLoop(music.writtenSeconds);
    // Set after the folding, so the level belongs to the loop as it will be played.
    music.wave.SetLoudness(MusicDecibels, MusicWindowSeconds);

    const Workbench bench;
    const std::string wav = bench.File("music.wav");
    const std::string ogg = bench.File("music.ogg");
    WriteFile(wav, music.wave.ToWav());
    // Oggenc would otherwise pick a random serial number, and the same music would give different
    // bytes each time.
    bench.Run({"oggenc", "--quiet", "--quality=5", "--serial=1", "--output=" + ogg, wav});
    return ReadFile(ogg);
}

std::string MakeEffect(const fs::path& file, const fs::path& soundFont) {
    return CookRecipe(file, soundFont).ToWav();
}

struct Kind {
    const char* source;
    const char* baked;
    std::string (*make)(const fs::path& file, const fs::path& soundFont);
};

constexpr Kind Kinds[] = {{".abc", ".ogg", MakeMusic}, {".sfx", ".wav", MakeEffect}};

}  // namespace

void BakeSounds(Context& context, const fs::path& soundFont) {
    const fs::path folder = context.source / "sound";
    const Cache& cache = context.cache;
    std::vector<std::pair<fs::path, std::string>> keys;
    std::vector<Job> jobs;
    for (const Kind& kind : Kinds) {
        for (const fs::path& file : ListFiles(folder, kind.source)) {
            // A sound font of another size changes the key of every sound.
            const std::string content = fmt::format("{} {} {}", SoundVersion, fs::file_size(soundFont), ReadFile(file));
            const std::string key = Digest(content) + kind.baked;
            keys.emplace_back("sound/Audio" / file.lexically_relative(folder).replace_extension(kind.baked), key);
            // The job runs after this loop has moved on, so it needs its own copies of file and
            // key; the kind lives in a constant table and can be referred to.
            if (!cache.Has(key))
                jobs.push_back({{file}, [&, file, key] { cache.Write(key, kind.make(file, soundFont)); }});
        }
    }
    RunJobs("Making sounds", jobs, context.problems);
    for (const auto& [name, key] : keys) {
        if (cache.Has(key)) context.output.CopyCached(name, cache.File(key));
    }
}

}  // namespace bake
