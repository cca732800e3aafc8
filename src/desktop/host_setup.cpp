/*
 * Works out the user's folders from environment variables with fallbacks under the home folder,
 * and starts the system browser. ForUser combines these into the setup for normal play, while
 * Within keeps the paths inside a given folder. DataFolder stands apart from both and locates the
 * saved game.
 */
#include "desktop/host_setup.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GameFolder = "biscuit-lane";
constexpr std::string_view SettingsName = "settings.json";

// The conventions say to ignore a relative path.
fs::path FolderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // An empty value is not an absolute path, so it takes the fallback just as an unset or
    // relative one does.
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path HomeFolder() {
    return FolderFrom("HOME", fs::current_path());
}

fs::path ConfigFolder() {
    return FolderFrom("XDG_CONFIG_HOME", HomeFolder() / ".config");
}

// The folder has a name in the user's language, given by a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path PicturesFolder() {
    const std::string lines = engine::ReadFile(ConfigFolder() / "user-dirs.dirs").value_or("");
    for (const std::string_view line : engine::Split(lines, '\n')) {
        const auto parts = engine::Split(line, '"');
        // Splitting the example line at its quotes gives the name with its equals sign, the path,
        // and an empty tail, hence three parts. A commented line fails the name test.
        if (parts.size() == 3 && parts[0] == "XDG_PICTURES_DIR=") {
            return engine::ReplaceAll(std::string(parts[1]), "$HOME", HomeFolder().string());
        }
    }
    return HomeFolder() / "Pictures";
}

void OpenSystemBrowser(std::string address) {
    std::string opener = "xdg-open";
    // The address is passed as an argument of its own with no shell between, so characters such as
    // & and ? keep their plain meaning.
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::Log::Warning("No browser could be started: {} is missing", opener);
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

fs::path DataFolder() {
    return FolderFrom("XDG_DATA_HOME", HomeFolder() / ".local/share") / GameFolder;
}

HostSetup HostSetup::ForUser() {
    return {ConfigFolder() / GameFolder / SettingsName, PicturesFolder(), OpenSystemBrowser};
}

HostSetup HostSetup::Within(const fs::path& folder) {
    // With no browser function, OpenWebView accepts a web address and then does nothing.
    return {folder / SettingsName, folder / "Pictures", nullptr};
}

}  // namespace desktop
