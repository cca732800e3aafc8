#include <malloc.h>

#include <fstream>
#include <random>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/preference_file.h"
#include "engine/system/engine.h"
#include "engine/system/running_copy.h"
#include "engine/system/window.h"

using namespace engine;

namespace {

const std::string Title = "Biscuit Lane";
// Long enough for a copy that is still loading to take the call.
constexpr std::chrono::seconds CallPatience{5};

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
    RunningCopy secondStarts(dataFolder);
    window.Run(engine, &secondStarts);
}

// A second start shows the running copy, as desktop programs do: a window of its own would only say where that one is.
// Nothing is said where nobody is there; otherwise the status to leave with.
std::optional<int> CallRunningCopy(std::chrono::milliseconds patience) {
    switch (RunningCopy::Call(desktop::DataFolder(), patience)) {
        case RunningCopy::Reply::NobodyThere: return std::nullopt;
        case RunningCopy::Reply::CameForward:
            fmt::print(stderr, "The game is already running, and its window has been brought to the front.\n");
            return 0;
        case RunningCopy::Reply::NoAnswer: break;
    }
    Window::ShowFatalError(
        Title, fmt::format("{} It does not answer: end it, and start the game again.", FolderInUse().what()), true);
    return 1;
}

}  // namespace

int main() {
    // Left to itself, the allocator learns to keep picture-sized blocks instead of handing them back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    if (const auto status = CallRunningCopy(std::chrono::milliseconds::zero())) return *status;
    std::optional<Window> window;
    try {
        Play(window.emplace(Title, Window::Kind::Desktop));
        return 0;
    } catch (const FolderInUse& error) {
        // Started at the same moment as the other, which did not listen yet.
        window.reset();
        if (const auto status = CallRunningCopy(CallPatience)) return *status;
        Window::ShowFatalError(Title, error.what(), true);
        return 1;
    } catch (const std::exception& error) {
        const bool onDisplay = window.has_value();
        window.reset();
        Window::ShowFatalError(Title, error.what(), onDisplay);
        return 1;
    }
}
