#include <malloc.h>

#include <fstream>
#include <random>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/system/engine.h"
#include "engine/system/window.h"

using namespace engine;

namespace {

const std::string Title = "Biscuit Lane";

// Everything goes to a file that is begun afresh at each start; warnings and errors go to the terminal as well.
void LogTo(const std::filesystem::path& path) {
    Log::SetSink([file = std::make_shared<std::ofstream>(path)](LogLevel level, std::string_view line) {
        *file << line << '\n' << std::flush;
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
    });
}

void Play(Window& window) {
    const std::filesystem::path dataFolder = desktop::DataFolder();
    Engine engine({.dataFolder = dataFolder,
                   .seed = std::random_device()(),
                   .deviceLanguage = Window::DeviceLanguage(),
                   .screenSize = window.PixelSize(),
                   .display = &window,
                   .sound = true});
    if (!Assets::Exists("templates/Scenes/Menu.xml")) {
        throw std::runtime_error(fmt::format("The game's data is missing from {}.", Assets::Folder().string()));
    }
    LogTo(dataFolder / "log.txt");
    window.SetIcon(Assets::GetSprite("Icon"));
    app::StartGame(desktop::HostSetup::ForUser());
    window.Run(engine);
}

}  // namespace

int main() {
    // Left to itself, the allocator learns to keep picture-sized blocks instead of handing them back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    std::optional<Window> window;
    try {
        Play(window.emplace(Title, Window::Kind::Desktop));
        return 0;
    } catch (const std::exception& error) {
        const bool onDisplay = window.has_value();
        window.reset();
        Window::ShowFatalError(Title, error.what(), onDisplay);
        return 1;
    }
}
