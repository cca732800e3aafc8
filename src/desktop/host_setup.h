// Where the desktop host keeps and finds things, and how it reaches the browser.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace desktop {

// The user's folder for the saved game, by the XDG conventions.
std::filesystem::path DataFolder();

struct HostSetup {
    // The user's own settings, pictures and browser.
    static HostSetup ForUser();
    // Everything inside one folder, and no browser.
    static HostSetup Within(const std::filesystem::path& folder);

    std::filesystem::path settingsFile;
    std::filesystem::path picturesFolder;
    // Is only given http and https addresses. May be empty.
    std::function<void(const std::string& address)> openBrowser;
};

}  // namespace desktop
