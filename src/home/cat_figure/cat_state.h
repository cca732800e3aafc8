// The poses of a cat, and the clip of the rig that plays each.
#pragma once

#include <array>
#include <string_view>

namespace home {

enum class CatState {
    IdleNormal = 1,
    IdleDaze,
    IdleHappy1,
    IdleHappy2,
    SitNormal,
    SitHappy1,
    SitHappy2,
    SitSerious,
    SitSad,
    WalkNormal,
    WalkHappy1,
    WalkHappy2,
    WalkDaze,
    LowPlaySerious1,
    LowPlaySerious2,
    LowPlayNormal1,
    LowPlayNormal2,
    LowPlaySad1,
    LowPlaySad2,
    HighPlay,
    Sleep,
    Hang1,
    Hang2,
    EatNormal,
    EatHappy,
};

// How long one clip takes to give way to the next.
inline constexpr float CatFadeSeconds = 0.3f;

constexpr std::string_view CatClipName(CatState state) {
    constexpr auto Clips = std::to_array<std::string_view>({
        "idleNomal",     "idleDaze",      "idleHappy1",  "idleHappy2",      "sitNomal",
        "sitHappy1",     "sitHappy2",     "sitSerious",  "sitSad",          "walkNomal",
        "walkHappy1",    "walkHappy2",    "walkDaze",    "lowPlaySerious1", "lowPlaySerious2",
        "lowPlayNomal1", "lowPlayNomal2", "lowPlaySad1", "lowPlaySad2",     "highPlay",
        "sleep",         "hang1",         "hang2",       "eatNomal",        "eatHappy",
    });
    return Clips.at(static_cast<std::size_t>(state) - 1);
}

// Both ends are included.
CatState RandomCatState(CatState first, CatState last);

// A cat that is shown with its outfits.
class ICatAction {
public:
    virtual ~ICatAction() = default;
    virtual CatState CurAction() const = 0;
    virtual int CatId() const = 0;
};

}  // namespace home
