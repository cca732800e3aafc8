// The title picture, which covers the view for a set time while a house is put together behind it.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace client {

class LoadingDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<LoadingDialog>& type);

    // `onDone` runs once the dialog has closed.
    static void Show(engine::Action onDone, float duration = 1);

private:
    void OnUIShowArgs(const engine::Action& onDone, float duration);

    // Plays its one-second clip over the whole duration.
    engine::Ref<engine::Object> progress;
};

}  // namespace client
