/*
 * Registers the engine's own component classes with Types, each under a text name. It consists of
 * one function, which the Engine constructor calls as its last step, so the names are known before
 * the first frame runs. The calls do not depend on one another and are kept in alphabetical order.
 */
#include "engine/animation/animator.h"
#include "engine/animation/effect_pool.h"
#include "engine/animation/particles.h"
#include "engine/animation/rig.h"
#include "engine/assets/type.h"
#include "engine/audio/audio_source.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/system/engine.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine {

// Each name is a literal that matches its class, but nothing ties the two together: renaming a
// class leaves the registered name as it was. A new component needs both its header above and a
// line here. An engine created after an earlier one was destroyed runs these calls again.
void RegisterEngineTypes() {
    Types::Register<AlphaGroup>("AlphaGroup");
    Types::Register<Animator>("Animator");
    Types::Register<AudioSource>("AudioSource");
    Types::Register<Button>("Button");
    Types::Register<Camera>("Camera");
    Types::Register<Canvas>("Canvas");
    Types::Register<CanvasScaler>("CanvasScaler");
    Types::Register<Clip>("Clip");
    Types::Register<Collider>("Collider");
    Types::Register<GridView>("GridView");
    Types::Register<HitArea>("HitArea");
    Types::Register<IgnoreLayout>("IgnoreLayout");
    Types::Register<Image>("Image");
    Types::Register<InputField>("InputField");
    Types::Register<LayoutGroup>("LayoutGroup");
    Types::Register<LineRenderer>("LineRenderer");
    Types::Register<Particles>("Particles");
    Types::Register<PooledEffect>("PooledEffect");
    Types::Register<RawImage>("RawImage");
    Types::Register<Rig>("Rig");
    Types::Register<RigAnchor>("RigAnchor");
    Types::Register<ScrollView>("ScrollView");
    Types::Register<SizeFitter>("SizeFitter");
    Types::Register<Slider>("Slider");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Types::Register<Text>("Text");
    Types::Register<Toggle>("Toggle");
}

}  // namespace engine
