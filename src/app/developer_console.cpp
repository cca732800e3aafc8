/*
 * Adds the console's menu to its own object in console builds, and creates the shared ClientGUI
 * only if none exists.
 */
#include "app/developer_console.h"

#ifdef BISCUIT_CONSOLE
#include "console/gm_menu.h"
#endif

namespace app {

void DeveloperConsole::OnCreate() {
#ifdef BISCUIT_CONSOLE
    if (!console::ClientGUI::Ins) engine::Object::Create("ClientGUI")->Add<console::ClientGUI>();
    GetObject()->Add<console::GMMenu>();
#endif
}

}  // namespace app
