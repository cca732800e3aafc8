#include "match3/page/screen_types.h"

#include "engine/assets/type.h"
#include "match3/dialogs/buy_prop_dialog.h"
#include "match3/dialogs/level_start_dialog.h"
#include "match3/dialogs/move_point_tip.h"

namespace match3 {

void RegisterScreenTypes() {
    using engine::Types;
    Types::Register<BuyPropDialog>("BuyPropDialog");
    Types::Register<LevelStartDialog>("LevelStartDialog");
    Types::Register<MovePointTip>("MovePointTip");
}

}  // namespace match3
