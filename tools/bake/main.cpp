// Turns the sources under data/ into the files that the game loads. See docs/bake.md.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "stages.h"

namespace {

// The command line as given. An empty string means that the option was left out, which Bake tests
// before it uses an optional one.
struct Options {
    std::string source;
    std::string output;
    std::string cache;
    std::string config;
    std::string latinFont;
    std::string chineseFont;
    std::string soundFont;
    std::string levelPictures;
};

// Runs the stages one after another on a shared context, which gathers the claimed files and the
// problems. A problem noted there does not stop later stages; it only turns the exit code into a
// failure at the end.
int Bake(const Options& options) {
    using namespace bake;
    Context context{fs::path(options.source).lexically_normal(), Cache(options.cache), Output(options.output)};
    CopyResources(context);
    BakeTexts(context);
    BakeConfiguration(context, options.config.empty() ? context.source / "config" : fs::path(options.config));
    const Sprites sprites = ReadSprites(context);
    BakePictures(context, sprites);
    // These go through an Output of their own, so they are not in the count of changed files
    // below.
    if (!options.levelPictures.empty()) BakeLevelPictures(context, sprites, options.levelPictures);
    BakeSounds(context, options.soundFont);
    // The link needs an absolute target, since a relative one would be resolved from the folder of
    // the link.
    if (!options.latinFont.empty()) context.output.Link("fonts/Latin.ttf", fs::canonical(options.latinFont));
    if (!options.chineseFont.empty()) context.output.Link("fonts/Chinese.ttc", fs::canonical(options.chineseFont));
    // Must follow every stage that writes: whatever has not been claimed by now counts as stale
    // and is removed.
    context.output.RemoveStale();

    if (context.output.ChangeCount() > 0) fmt::print("Files changed: {}\n", context.output.ChangeCount());
    if (context.problems.Count() == 0) return EXIT_SUCCESS;
    fmt::print(stderr, "Errors in the data: {}\n", context.problems.Count());
    return EXIT_FAILURE;
}

}  // namespace

// The try covers the whole function, so an exception that no stage caught ends as one line on
// stderr and a failure code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Bakes the pictures, sounds, texts and tables of Biscuit Lane.");
    app.add_option("--source", options.source, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "The folder that the game reads")->required();
    app.add_option("--cache", options.cache, "Where slow results are kept between runs")->required();
    app.add_option("--config", options.config, "Takes the place of the sources' config folder");
    app.add_option("--latin-font", options.latinFont)->check(CLI::ExistingFile);
    app.add_option("--chinese-font", options.chineseFont)->check(CLI::ExistingFile);
    app.add_option("--sound-font", options.soundFont, "The instruments for scores")->check(CLI::ExistingFile);
    app.add_option("--level-pictures", options.levelPictures, "Where the map editor finds the pictures of the levels");
    // This macro returns from main by itself, both for --help and for wrong arguments.
    CLI11_PARSE(app, argc, argv);
    return Bake(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
