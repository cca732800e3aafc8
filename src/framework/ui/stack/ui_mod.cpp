#include "framework/ui/stack/ui_mod.h"

#include "framework/text/localized_util.h"

namespace framework {

// The scene goes only when the game restarts after a patch, which may have brought new texts.
void ModMenu::OnDestroy() {
    LocalizedDict::Ins().UnLoad();
}

}  // namespace framework
