// Looks for updates now and then, fetches what it finds, and restarts the game once a patch is in place.
#pragma once

#include "framework/resources/update_manager.h"

namespace app {

class UpdateWatch : public framework::IUpdateListener {
public:
    // Does nothing within three hours of a check that passed.
    void CheckUpdateIfNeed();
    void OnResume();

private:
    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnError(const std::string& error) override;

    bool hasPatch = false;
};

}  // namespace app
