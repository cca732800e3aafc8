/*
 * Registers the framework's components with Types, each under a string equal to its class name, so
 * that templates can refer to them. The work is one unconditional run of calls in RegisterTypes,
 * and the headers above supply the classes it names. It needs to run before templates that use
 * these components are built.
 */
#include "framework/framework_types.h"

#include "engine/assets/type.h"
#include "framework/audio/audio_components.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/background_music.h"
#include "framework/common/scene_utilities.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/text_components.h"
#include "framework/ui/dialogs/black.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/sure_dialog.h"
#include "framework/ui/dialogs/waiting.h"
#include "framework/ui/fit/screen_fit.h"
#include "framework/ui/focus/focus_control.h"
#include "framework/ui/focus/focus_finger.h"
#include "framework/ui/focus/focus_keys.h"
#include "framework/ui/focus/focus_scrolling.h"
#include "framework/ui/focus/focus_variants.h"
#include "framework/ui/motion/button_feedback.h"
#include "framework/ui/motion/entrances.h"
#include "framework/ui/motion/movers.h"
#include "framework/ui/motion/sprite_frame_anim.h"
#include "framework/ui/motion/typing.h"
#include "framework/ui/stack/back_key.h"
#include "framework/ui/stack/ui_mod.h"
#include "framework/ui/tweens/transform_tweens.h"
#include "framework/ui/tweens/widget_tweens.h"
#include "framework/ui/widgets/back_buttons.h"
#include "framework/ui/widgets/conditional.h"
#include "framework/ui/widgets/red_point.h"
#include "framework/ui/widgets/shapes.h"
#include "framework/ui/widgets/simple_scroller.h"
#include "framework/ui/widgets/toggles.h"

namespace framework {

// The class and its string are separate arguments, and the compiler does not check that they
// agree. Renaming a class leaves the string as it was, and changing the string changes the name by
// which templates must ask for it. A new component needs its header above and a line here. Timer
// is a component too but has no line, because Timer::Ins obtains it in code through Lasting.
void RegisterTypes() {
    Types::Register<AutoAudioBtn>("AutoAudioBtn");
    Types::Register<MusicBtn>("MusicBtn");
    Types::Register<VoiceControl>("VoiceControl");
    Types::Register<NewDayMusic>("NewDayMusic");
    Types::Register<PlaySfxDelay>("PlaySfxDelay");
    Types::Register<PlaySfxOnEnable>("PlaySfxOnEnable");
    Types::Register<SoundPlayTime>("SoundPlayTime");
    Types::Register<AudioManager>("AudioManager");
    Types::Register<AudioPlayer>("AudioPlayer");
    Types::Register<BackgroundMusic>("BackgroundMusic");
    Types::Register<InitialAudioPrefs>("InitialAudioPrefs");
    Types::Register<CommonPlayerSetting>("CommonPlayerSetting");
    Types::Register<ResourceManager>("ResourceManager");
    Types::Register<AutoDestroy>("AutoDestroy");
    Types::Register<ShowFPS>("ShowFPS");
    Types::Register<TextHelper>("TextHelper");
    Types::Register<ShowByLang>("ShowByLang");
    Types::Register<BestFitInLang>("BestFitInLang");
    Types::Register<ImageSpriteReassign>("ImageSpriteReassign");
    Types::Register<Black>("Black");
    Types::Register<UIFadeIn>("UIFadeIn");
    Types::Register<CommonDialog>("CommonDialog");
    Types::Register<CommonTip>("CommonTip");
    Types::Register<SureDialog>("SureDialog");
    Types::Register<WaitTip>("WaitTip");
    Types::Register<WaitingDialog>("WaitingDialog");
    Types::Register<HideRaycastDialog>("HideRaycastDialog");
    Types::Register<ScreenFit>("ScreenFit");
    Types::Register<FullScreen>("FullScreen");
    Types::Register<ScaleToScreenSize>("ScaleToScreenSize");
    Types::Register<UIButtonOffset>("UIButtonOffset");
    Types::Register<UIButtonRotation>("UIButtonRotation");
    Types::Register<UIButtonScale>("UIButtonScale");
    Types::Register<UIButtonActivate>("UIButtonActivate");
    Types::Register<DialogTween>("DialogTween");
    Types::Register<DelayBtn>("DelayBtn");
    Types::Register<DelayAnimator>("DelayAnimator");
    Types::Register<TweenOnUIShow>("TweenOnUIShow");
    Types::Register<DoPosition>("DoPosition");
    Types::Register<DoScale>("DoScale");
    // These names are plain words without a prefix, so another component that wants one of them
    // has to choose a different name to be told apart.
    Types::Register<Move>("Move");
    Types::Register<Rotate>("Rotate");
    Types::Register<UIRandomMove>("UIRandomMove");
    Types::Register<RawImageUVMove>("RawImageUVMove");
    Types::Register<SpriteFrameAnim>("SpriteFrameAnim");
    Types::Register<AutoDoText>("AutoDoText");
    Types::Register<Typewriter>("Typewriter");
    Types::Register<FocusRoot>("FocusRoot");
    // Registering FocusItem does not cover the classes whose names extend it, such as
    // FocusItemMulti and FocusItemPress; each has a line of its own.
    Types::Register<FocusItem>("FocusItem");
    Types::Register<FocusControl>("FocusControl");
    Types::Register<FocusKeeper>("FocusKeeper");
    Types::Register<FocusFinger>("FocusFinger");
    Types::Register<FocusCancelItem>("FocusCancelItem");
    Types::Register<FocusShieldCancelItem>("FocusShieldCancelItem");
    Types::Register<FocusMenuItem>("FocusMenuItem");
    Types::Register<FocusHomeItem>("FocusHomeItem");
    Types::Register<EnableOnFocusable>("EnableOnFocusable");
    Types::Register<DisableOnFocusable>("DisableOnFocusable");
    Types::Register<FocusGuideItem>("FocusGuideItem");
    Types::Register<FocusItemMulti>("FocusItemMulti");
    Types::Register<FocusItemWithExcept>("FocusItemWithExcept");
    Types::Register<FocusItemPress>("FocusItemPress");
    Types::Register<FocusInputItem>("FocusInputItem");
    Types::Register<FocusScrollViewButton>("FocusScrollViewButton");
    Types::Register<FocusScrollViewItem>("FocusScrollViewItem");
    Types::Register<FocusScrollViewFix>("FocusScrollViewFix");
    Types::Register<FocusGridCellItem>("FocusGridCellItem");
    Types::Register<BackKey>("BackKey");
    // Code reaches this component as well: Timer::IsDialogShow asks ModMenu::Ins() for its groups
    // and accepts that there may be none yet.
    Types::Register<ModMenu>("ModMenu");
    Types::Register<ModPlot>("ModPlot");
    Types::Register<ModTip>("ModTip");
    Types::Register<TweenPosition>("TweenPosition");
    Types::Register<TweenRotation>("TweenRotation");
    // DoScale and UIButtonScale are registered separately above. With names this close, a string
    // copied from a neighbouring line would still compile but tie the wrong class to the name.
    Types::Register<TweenScale>("TweenScale");
    Types::Register<TweenWidth>("TweenWidth");
    Types::Register<TweenHeight>("TweenHeight");
    Types::Register<TweenTransform>("TweenTransform");
    Types::Register<TweenAlpha>("TweenAlpha");
    Types::Register<TweenCanvasGroupAlpha>("TweenCanvasGroupAlpha");
    Types::Register<TweenColor>("TweenColor");
    Types::Register<TweenSlider>("TweenSlider");
    Types::Register<TweenText>("TweenText");
    Types::Register<TweenVolume>("TweenVolume");
    Types::Register<MenuBackBtn>("MenuBackBtn");
    Types::Register<BackKeyBtn>("BackKeyBtn");
    Types::Register<CustomControlBtn>("CustomControlBtn");
    Types::Register<ShowByFunc>("ShowByFunc");
    Types::Register<UIRedPoint>("UIRedPoint");
    Types::Register<CircleImage>("CircleImage");
    Types::Register<VerticalText>("VerticalText");
    Types::Register<RawImagePot>("RawImagePot");
    Types::Register<SimpleScroller>("SimpleScroller");
    Types::Register<TabBtn>("TabBtn");
    Types::Register<SettingToggle>("SettingToggle");
    Types::Register<SpriteSwapper>("SpriteSwapper");
}

}  // namespace framework
