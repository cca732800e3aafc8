/*
 * Registers the component types of each module, then installs the desktop host and loads the first
 * scene.
 */
#include "app/game.h"

#include "activities/activities_types.h"
#include "app/developer_console.h"
#include "app/start_up.h"
#include "client/client_types.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_types.h"
#include "economy/economy_types.h"
#include "engine/assets/type.h"
#include "engine/scene/scene.h"
#include "framework/framework_types.h"
#include "home/home_types.h"
#include "match3/match3_types.h"
#include "story/story_types.h"

namespace app {

void RegisterTypes() {
    framework::RegisterTypes();
    desktop::RegisterTypes();
    client::RegisterTypes();
    economy::RegisterTypes();
    match3::RegisterTypes();
    home::RegisterTypes();
    story::RegisterTypes();
    activities::RegisterTypes();
    engine::Types::Register<StartUp>("StartUp");
    engine::Types::Register<DeveloperConsole>("DeveloperConsole");
}

// The order matters: the scene's templates can name any registered component, so the types must be
// known before "Menu" loads, and the host is put in place before the scene's components can ask
// for it.
void StartGame(desktop::HostSetup host) {
    RegisterTypes();
    framework::NativeHost::Install(std::make_unique<desktop::DesktopHost>(std::move(host)));
    engine::Scene::Get().Load("Menu");
}

}  // namespace app
