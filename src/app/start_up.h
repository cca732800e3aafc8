// Starts the game when the scene "Menu" does: the language, the client's modules, the services, the first page.
#pragma once

#include <string>

#include "app/update_watch.h"
#include "engine/scene/component.h"

namespace app {

class StartUp : public engine::Component {
public:
    static void Describe(engine::Type<StartUp>& type);

    UpdateWatch updates;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void ConnectFramework();
    void OnClientReady();
    engine::Routine EnterHome();
    void OnStorageProblem(const std::string& problem);
    void TellStorageProblem();

    // The title picture, from the first frame until the home screen is there.
    engine::Ref<engine::Object> title;
    // The text key of what the player has yet to be told.
    std::string storageProblem;
    bool isReady = false;
};

}  // namespace app
