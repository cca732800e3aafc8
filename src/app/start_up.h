// Starts the game when the scene "Menu" does: the language, the client's modules, the services, the first page.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace app {

class StartUp : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;

    void ConnectFramework();
    void OnClientReady();
    void OnStorageProblem(const std::string& problem);
    void TellStorageProblem();

    // The text key of what the player has yet to be told.
    std::string storageProblem;
    bool isReady = false;
};

}  // namespace app
