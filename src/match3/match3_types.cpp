/*
 * Enters the match-3 components in the engine's type registry, each under a fixed string name, and
 * then lets the screens add theirs.
 */
#include "match3/match3_types.h"

#include "engine/assets/type.h"
#include "match3/board/board.h"
#include "match3/board/board_focus.h"
#include "match3/boosters/energy_ball.h"
#include "match3/boosters/use_prop_mask.h"
#include "match3/effects/fx_shape.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/effects/game_main_camera.h"
#include "match3/effects/uv_chain_lightning.h"
#include "match3/page/screen_types.h"
#include "match3/pieces/item.h"

namespace match3 {

void RegisterTypes() {
    // The string is the name a template knows the component by, so a class can be renamed in code
    // only if its string here stays as the templates have it.
    Types::Register<Board>("Board");
    Types::Register<BoardFocus>("BoardFocus");
    Types::Register<Cage>("Cage");
    Types::Register<EnergyBall>("EnergyBall");
    Types::Register<Fence>("Fence");
    Types::Register<Floor>("Floor");
    Types::Register<Freeze>("Freeze");
    Types::Register<FxShape>("FxShape");
    Types::Register<GameAudioController>("GameAudioController");
    Types::Register<GameMainCamera>("GameMainCamera");
    Types::Register<Item>("Item");
    Types::Register<Node>("Node");
    Types::Register<Tile>("Tile");
    Types::Register<UsePropMask>("UsePropMask");
    Types::Register<UVChainLightning>("UVChainLightning");
    Types::Register<Waffle>("Waffle");
    // The page's own types, such as GameBoard, are absent from the list above; screens have a
    // separate registration function.
    RegisterScreenTypes();
}

}  // namespace match3
