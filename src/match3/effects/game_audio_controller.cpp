/*
 * Finds a sound by its name in the scene's controller and plays its clip once through one shared
 * source. PlayThrottled puts a name in `held` first and drops further requests for it until Hold,
 * running beside the game, takes it out again. ThunderGenerateAudio reads the same set to stay
 * quiet just after rock candy.
 */
#include "match3/effects/game_audio_controller.h"

#include "engine/assets/type.h"
#include "framework/audio/audio_manager.h"

namespace match3 {

void GameAudioController::Sound::Describe(Type<Sound>& type) {
    type.Field("name", &Sound::name);
    type.Field("clip", &Sound::clip);
}

void GameAudioController::Describe(Type<GameAudioController>& type) {
    type.Field("efxSource", &GameAudioController::efxSource);
    type.Field("delay", &GameAudioController::delay);
    type.Children("Sound", &GameAudioController::sounds);
}

void GameAudioController::ThunderGenerateAudio() {
    if (Ins() && !Ins()->held.contains("rockCandyExplode")) Play("thunderGenerate");
}

void GameAudioController::Play(std::string_view name) {
    GameAudioController* const controller = Ins();
    if (!controller) return;
    const auto sound = std::ranges::find(controller->sounds, name, &Sound::name);
    if (sound == controller->sounds.end()) return Log::Error("The board has no sound \"{}\"", name);
    controller->PlaySingleSound(sound->clip);
}

void GameAudioController::PlayThrottled(std::string_view name) {
    GameAudioController* const controller = Ins();
    if (!controller || controller->held.contains(name)) return;
    // The hold starts whether or not Play then finds the name, so a missing sound logs its error
    // no faster than once per `delay`.
    controller->Start(controller->Hold(name));
    Play(name);
}

void GameAudioController::PlaySingleSound(const AudioClip& clip) {
    if (AudioManager::Ins()->sfxPlayer->Vol() >= 1) efxSource->PlayOneShot(clip);
}

Routine GameAudioController::Hold(std::string_view name) {
    held.insert(name);
    co_await Seconds(delay);
    held.erase(name);
}

}  // namespace match3
