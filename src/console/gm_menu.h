// The console's strip of pages along the bottom of the screen. F1 or three fingers open and close it.
#pragma once

#include <optional>

#include "console/client_gui.h"
#include "console/gm_player.h"

namespace console {

class GMMenu : public engine::Component {
public:
    static constexpr float StripHeight = 100;

    static void Describe(engine::Type<GMMenu>& type);

    void WinFunc();

    GUIWindow Window{"GM控制台", 0, 0, false};

private:
    struct Page {
        std::string title;
        WindowOwner owner;
    };

    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnWinOpen();
    void OnWinClose();
    void Toggle();
    void PageButtons();
    void Select(const Page& page);

    std::optional<GMPlayer> player;
    std::vector<Page> list;
    const Page* selected = nullptr;
    int lastTouchCount = 0;
};

}  // namespace console
