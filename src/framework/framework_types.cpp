#include "framework/framework_types.h"

#include "engine/assets/type.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/ui/dialogs/black.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/sure_dialog.h"
#include "framework/ui/dialogs/waiting.h"
#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {

void RegisterFrameworkTypes() {
    Types::Register<AudioManager>("AudioManager");
    Types::Register<AudioPlayer>("AudioPlayer");
    Types::Register<Black>("Black");
    Types::Register<UIFadeIn>("UIFadeIn");
    Types::Register<CommonDialog>("CommonDialog");
    Types::Register<CommonTip>("CommonTip");
    Types::Register<SureDialog>("SureDialog");
    Types::Register<WaitTip>("WaitTip");
    Types::Register<WaitingDialog>("WaitingDialog");
    Types::Register<HideRaycastDialog>("HideRaycastDialog");
    Types::Register<BackKey>("BackKey");
    Types::Register<ModMenu>("ModMenu");
    Types::Register<ModPlot>("ModPlot");
    Types::Register<ModTip>("ModTip");
}

}  // namespace framework
