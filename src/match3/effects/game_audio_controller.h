// The board's sounds. In a scene without a controller they are silent.
#pragma once

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "framework/common/singleton.h"

namespace match3 {

using namespace framework;

// Static calls with no object to pass around: each hands a fixed name to Play or PlayThrottled,
// which look up the scene's instance themselves.
class GameAudioController : public Singleton<GameAudioController> {
public:
    static void Describe(Type<GameAudioController>& type);

    // The text has to match a name in `sounds` letter for letter, or Play logs an error and
    // nothing is heard.
    static void SwapAudio() { Play("swap"); }
    static void SwapBackAudio() { Play("swapBack"); }
    static void CollectTargetAudio() { Play("collectTarget"); }
    static void GingerbreadExplodeAudio() { Play("gingerbreadExplode"); }
    static void GingerbreadAudio() { Play("gingerbread"); }
    static void CollectibleExplodeAudio() { Play("collectibleExplode"); }
    static void PopupTargetAudio() { Play("UIPopupTarget"); }
    static void PopupWinAudio() { Play("UIPopupWin"); }
    static void PopupLoseAudio() { Play("UIPopupLose"); }
    static void PopupNoMatchesAudio() { Play("UIPopupNoMatches"); }
    static void SingleBoosterAudio() { Play("singleBooster"); }
    static void RowBoosterAudio() { Play("rowBooster"); }
    static void ColumnBoosterAudio() { Play("columnBooster"); }
    static void amazingAudio() { Play("amazing"); }
    static void greatAudio() { Play("great"); }
    static void exellentAudio() { Play("exellent"); }
    // Gives way to the sound of rock candy.
    static void ThunderGenerateAudio();

    // A cascade asks for these many times over; each starts at most once in `delay`.
    static void CookieCrushAudio() { PlayThrottled("cookieCrush"); }
    // Held under a name of its own, apart from "bombExplode", so one of them does not silence the
    // other.
    static void BombBreakerAudio() { PlayThrottled("bomb"); }
    static void BombExplodeAudio() { PlayThrottled("bombExplode"); }
    static void ColRowBreakerAudio() { PlayThrottled("colRowBreaker"); }
    static void ColRowBreakerExplodeAudio() { PlayThrottled("colRowBreakerExplode"); }
    static void RainbowAudio() { PlayThrottled("rainbow"); }
    static void RainbowExplodeAudio() { PlayThrottled("rainbowExplode"); }
    static void DropAudio() { PlayThrottled("drop"); }
    static void WaffleExplodeAudio() { PlayThrottled("waffleExplode"); }
    static void CageExplodeAudio() { PlayThrottled("cageExplode"); }
    static void MarshmallowExplodeAudio() { PlayThrottled("marshmallowExplode"); }
    static void ChocolateExplodeAudio() { PlayThrottled("chocolateExplode"); }
    // ThunderGenerateAudio looks for this same name in `held`, so the two texts must change
    // together.
    static void RockCandyExplodeAudio() { PlayThrottled("rockCandyExplode"); }

    Ref<AudioSource> efxSource;

private:
    struct Sound {
        static void Describe(Type<Sound>& type);

        std::string name;
        AudioClip clip;
    };

    // The names are literals, since they are kept.
    static void Play(std::string_view name);
    // A request that comes too early is dropped, not queued.
    static void PlayThrottled(std::string_view name);
    void PlaySingleSound(const AudioClip& clip);
    Routine Hold(std::string_view name);

    // Searched from the front, so the first of two entries with one name wins.
    std::vector<Sound> sounds;
    // In seconds. At 0.3, requests at 0, 0.1 and 0.2 give one sound, and a request at 0.4 starts
    // another.
    float delay = 0.3f;
    // The names that are still waiting out their `delay`. Views compare by their text, so a
    // literal in another file finds the same entry.
    std::set<std::string_view> held;
};

}  // namespace match3
