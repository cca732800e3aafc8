/*
 * Makes the story's parts known to the rest of the program: the rules for its two tables, and its
 * views and guide classes under their names. It is a single function without state of its own, and
 * nothing here is registered until it has been called.
 */
#include "story/story_types.h"

#include "engine/assets/type.h"
#include "story/guide/block_click.h"
#include "story/guide/dark_hole.h"
#include "story/guide/follow_cat.h"
#include "story/guide/follow_toy.h"
#include "story/guide/game_origin.h"
#include "story/guide/gift_reveals.h"
#include "story/guide/hide_guide_by_click.h"
#include "story/home_screen/main_board.h"
#include "story/missions/main_task_item.h"
#include "story/missions/plot_task_dialog.h"
#include "story/plot/plot_tables.h"
#include "story/views/aside_plot.h"
#include "story/views/chat_box.h"
#include "story/views/dialogue_character.h"
#include "story/views/dialogue_plot.h"
#include "story/views/interlude_control.h"
#include "story/views/new_plot.h"
#include "story/views/plot_item.h"
#include "story/views/snail_tip.h"
#include "story/views/story_background.h"

namespace story {

using engine::Types;

// A new class of the story that is to be found by name needs a line here, along with its header
// above.
void RegisterTypes() {
    // Both rules are constants with static storage, so they last as long as the program does.
    framework::TableRules::Add(tables::PlotRules);
    framework::TableRules::Add(tables::PlotStepRules);
    // The name is a string of its own: renaming the class does not change it, and whatever uses
    // the old name would have to follow.
    Types::Register<MainBoard>("MainBoard");
    Types::Register<PlotTaskDialog>("PlotTaskDialog");
    Types::Register<MainTaskItem>("MainTaskItem");

    Types::Register<StoryBackground>("StoryBackground");
    Types::Register<DialoguePlot>("DialoguePlot");
    Types::Register<DialogueCharacter>("DialogueCharacter");
    Types::Register<ChatBox>("ChatBox");
    Types::Register<AsidePlot>("AsidePlot");
    Types::Register<InterludeControl>("InterludeControl");
    Types::Register<NewPlot>("NewPlot");
    Types::Register<PlotItem>("PlotItem");
    Types::Register<SnailTip>("SnailTip");

    Types::Register<BlockClick>("BlockClick");
    Types::Register<DarkHole>("DarkHole");
    Types::Register<HideGuideByClick>("HideGuideByClick");
    Types::Register<FollowCat>("FollowCat");
    Types::Register<FollowCat2>("FollowCat2");
    Types::Register<FollowToy>("FollowToy");
    Types::Register<GameOrigin>("GameOrigin");
    Types::Register<ObtainToy>("ObtainToy");
    Types::Register<ObtainCatFood>("ObtainCatFood");
}

}  // namespace story
