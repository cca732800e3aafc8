/*
 * Registers what the home folder adds to the engine: the rules for its data tables and the
 * component types that templates refer to by name. RegisterTypes is the single entry point and
 * keeps no state of its own. A new component needs a line here besides its class, and a new table
 * needs its rules in the list at the top.
 */
#include "home/home_types.h"

#include "engine/assets/type.h"
#include "home/care/cat_decorate_item.h"
#include "home/care/get_cat_decorate.h"
#include "home/care/progress_item.h"
#include "home/care/train_board.h"
#include "home/care/train_explain.h"
#include "home/care/train_item.h"
#include "home/cat_figure/cat_decorate_record.h"
#include "home/cat_figure/cat_pop.h"
#include "home/cat_figure/ui_cat_lazy.h"
#include "home/cats/cat_tables.h"
#include "home/decorating/decorate_dialog.h"
#include "home/decorating/decorate_item.h"
#include "home/decorating/decorate_plot.h"
#include "home/houses/house_tables.h"
#include "home/photo/photo_dialog.h"
#include "home/picker/house_item.h"
#include "home/picker/room_item.h"
#include "home/picker/scene_dialog.h"
#include "home/progress/decorate_reward.h"
#include "home/progress/room_progress.h"
#include "home/room/cat_shit_item.h"
#include "home/room/decorate_control.h"
#include "home/room/decorate_tip.h"
#include "home/room/drag_tip.h"
#include "home/room/free_decorate_control.h"
#include "home/room/move_area.h"
#include "home/room/poor_decorate_control.h"
#include "home/room/press_arrow.h"
#include "home/room/room_control.h"
#include "home/room/room_manager.h"

namespace home {

void RegisterTypes() {
    // The list holds pointers to constants at namespace scope, which live as long as the program,
    // so the rules are not copied on the way to Add. The last three come from the houses' tables;
    // the slot rules refer to RoomData by name, so both tables belong in the list.
    for (const framework::TableRules* rules :
         {&tables::CatRules, &tables::CatLevelRules, &tables::OutfitRules, &tables::CareItemRules, &tables::RoomRules,
          &tables::SlotRules, &tables::ToyRules}) {
        framework::TableRules::Add(*rules);
    }
    // The string is the name under which a component is known, and it is separate from the C++
    // name. Renaming a class does not change it, while changing the string breaks whatever still
    // uses the old name. The entries are in alphabetical order, which makes a missing or doubled
    // one easy to spot.
    Types::Register<CatDecorateItem>("CatDecorateItem");
    Types::Register<CatDecorateRecord>("CatDecorateRecord");
    Types::Register<CatIcon>("CatIcon");
    Types::Register<CatPop>("CatPop");
    Types::Register<CatShitItem>("CatShitItem");
    Types::Register<DecorateControl>("DecorateControl");
    Types::Register<DecorateDialog>("DecorateDialog");
    Types::Register<DecorateItem>("DecorateItem");
    Types::Register<DecoratePlot>("DecoratePlot");
    // Some types share a header with another, as this cell does with DecoratePlot, but each still
    // needs its own registration.
    Types::Register<DecoratePlotItem>("DecoratePlotItem");
    Types::Register<DecorateReward>("DecorateReward");
    Types::Register<DecorateTab>("DecorateTab");
    Types::Register<DecorateTip>("DecorateTip");
    Types::Register<DragTip>("DragTip");
    Types::Register<FreeDecorateControl>("FreeDecorateControl");
    Types::Register<GetCatDecorate>("GetCatDecorate");
    Types::Register<HouseItem>("HouseItem");
    Types::Register<MoveArea>("MoveArea");
    Types::Register<PhotoDialog>("PhotoDialog");
    Types::Register<PoorDecorateControl>("PoorDecorateControl");
    Types::Register<PressArrow>("PressArrow");
    Types::Register<ProgressGift>("ProgressGift");
    Types::Register<ProgressItem>("ProgressItem");
    Types::Register<RoomControl>("RoomControl");
    Types::Register<RoomItem>("RoomItem");
    Types::Register<RoomManager>("RoomManager");
    Types::Register<RoomProgress>("RoomProgress");
    Types::Register<SceneDialog>("SceneDialog");
    Types::Register<SceneTopSlider>("SceneTopSlider");
    Types::Register<TrainBoard>("TrainBoard");
    Types::Register<TrainExplain>("TrainExplain");
    Types::Register<TrainItem>("TrainItem");
    Types::Register<TrainItemPop>("TrainItemPop");
    Types::Register<UICatLazy>("UICatLazy");
}

}  // namespace home
