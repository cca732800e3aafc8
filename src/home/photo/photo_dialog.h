// Photo mode: a viewfinder over the room, whose shutter saves a picture with none of the controls in it.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/uses_game.h"

namespace engine {
class Image;
}

namespace home {

class PhotoDialog : public UIBehaviour {
public:
    static void Describe(Type<PhotoDialog>& type);

    static void Show();

private:
    static std::string PhotoName();

    void OnUIShow(UIArgs args) override;
    void OnUIClose() override;
    void OnClickPhoto();
    Routine SavePhoto();

    // The shutter's flash.
    Ref<Image> flush;
    Ref<Object> contentObj;
    RoutineHandle saving;
};

}  // namespace home
