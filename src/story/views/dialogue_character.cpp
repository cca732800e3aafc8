/*
 * Swaps and animates the figure on one side of a conversation. SetCharacter compares the step's
 * speaker with the one on show: the same one only changes expression, while a new one slides in as
 * the old one slides out. Scale is called separately, when the turn to talk passes between the
 * sides.
 */
#include "story/views/dialogue_character.h"

#include "engine/assets/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/common/timer.h"
#include "framework/resources/resources.h"
#include "story/plot/plot_actions.h"
#include "story/views/dialogue_plot.h"

namespace story {

using namespace framework;

namespace {

// Act has no movement for values other than these; 3, for instance, only changes the sprite.
enum Expression { Surprised = 1, Happy = 2, Cross = 4 };

constexpr float SlideTime = DialoguePlot::SwitchDuration;
constexpr float SpeakerScale = 1.3f, ListenerScale = 1.1f, ListenerAlpha = 0.8f, TurnTime = 0.2f;
constexpr float ShakeDelay = 0.3f, ShakeTime = 0.3f, ShakeStrength = 10;
constexpr int ShakeVibrato = 30;
constexpr float HopStretch = 1.02f, HopTime = 0.1f;

}  // namespace

bool DialogueCharacter::SetCharacter(const DialogueAction& step) {
    // The exchange stores the new id and yields the old one. Since characterId starts at -1, the
    // first speaker counts as new.
    if (std::exchange(characterId, step.CharacterId) == step.CharacterId) {
        SetExpression(step, 0);
        return false;
    }

    const float offStage = OffStage(step.IsOnLeft());
    if (figure) {
        tween::KillAll(figure);
        tween::MoveX(figure, figure->Position().x + offStage, SlideTime);
        figure->Destroy(SlideTime);
    }
    figure = Instantiate(fmt::format("Character/character_{}", characterId), GetObject());
    character = figure->GetInChildren<Image>();
    if (!step.IsOnLeft()) figure->SetLocalScale(figure->LocalScale() * Vec2(-1, 1));

    // The way in ends at a local position, because the holder is growing meanwhile.
    const Vec2 home = figure->LocalPosition();
    // The resting place was read just before this shift; read afterwards, it would lie off stage.
    figure->SetPosition(figure->Position() + Vec2(offStage, 0));
    tween::LocalMove(figure, home, SlideTime);
    SetExpression(step, SlideTime);
    return true;
}

void DialogueCharacter::SetExpression(const DialogueAction& step, float delay) {
    character->sprite = UResources::Load<Sprite>(fmt::format("Character/{}/{}", step.CharacterId, step.Expression));
    // The movement waits until a newcomer has slid in, 0.3 seconds; a speaker already in place
    // reacts with no delay.
    Timer::Schedule([this, expression = step.Expression] { Act(expression); }, delay, this);
}

void DialogueCharacter::Act(int expression) {
    Object* picture = character->GetObject();
    // A shake or hop still under way is left to finish rather than overlaid with another.
    if (tween::IsTweening(picture)) return;
    if (expression == Surprised || expression == Cross) {
        tween::ShakePosition(picture, Vec2(ShakeStrength), ShakeTime, ShakeVibrato, 0).SetDelay(ShakeDelay);
    } else if (expression == Happy) {
        tween::ScaleY(picture, HopStretch, HopTime).From().SetEase(Ease::InBack);
    }
}

void DialogueCharacter::Scale(bool toBig) {
    if (toBig) GetObject()->SetAsLastSibling();
    // DialoguePlot scales a speaker before calling SetCharacter, so on a side's first turn there
    // is no picture yet.
    if (character) tween::Fade(character, toBig ? 1 : ListenerAlpha, TurnTime);
    tween::Scale(GetObject(), toBig ? SpeakerScale : ListenerScale, TurnTime);
}

}  // namespace story
