// One cat of the household: its bonus, its level, its four needs and where it is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/json/json.h"
#include "home/uses_game.h"

namespace home {

struct TrainPropData;

// A need. Normal is only ever the answer that no need is bad.
enum class CatValue { Normal, Hunger, Clean, Health, Energy };

enum class CatBuff { StepCount, ShopDiscount, DecorateDiscount, PassportReward, WinExtraCoin };

// The order of the needs in every list, which also settles ties.
inline constexpr std::array Needs{CatValue::Hunger, CatValue::Clean, CatValue::Health, CatValue::Energy};

class CatInfo {
public:
    static constexpr int ValueMax = 100;
    // A need below this is bad.
    static constexpr int BadVal = 50;

    // From a row of "CatData" and the cat's save slot.
    explicit CatInfo(const JToken& row);
    // Takes this cat's two columns of a row of "CatExpData".
    void AddTargetExp(const JToken& row);
    void SaveInfo() const;

    std::string Name() const;
    bool IsUnlock() const { return unlocked; }
    // Joins the household in the current room. False when it had joined already.
    bool Unlock();

    // Zero until it joins.
    int InRoom() const { return inRoom; }
    void ChangeRoom(int roomId) { inRoom = roomId; }
    // Wanders to an open room of its house that the player is not in, if there is one.
    void RandomRoom();

    // ---- Levels
    int Level() const { return level; }
    int Exp() const { return exp; }
    int MaxLevel() const { return static_cast<int>(levels.size()); }
    bool IsMaxLevel() const { return level >= MaxLevel(); }
    int TargetExp() const;
    // Raises the level by one at most; what is left over counts towards the next.
    void AddExp(int amount);

    // ---- The bonus
    float BuffValue() const;
    std::string BuffDesc() const;
    // None when the bonus will not improve any more.
    std::optional<std::string> BuffDescNext() const;
    std::string GetBuffFmt(float value) const;

    // ---- Needs
    int Value(CatValue need) const { return needs.at(IndexOf(need)); }
    // The lowest need, if it is bad.
    CatValue BadState() const;
    std::vector<CatValue> BadStates() const;
    // Makes the cat hungry for the feeding lesson, without telling the listeners.
    void Hunger();
    void ExpendValue(int count);
    void AddValueAndExp(const TrainPropData& care);

    Event<> ValueChange;
    const int CatId;
    // It keeps to the house in which it joined; the other cats follow the player.
    const bool FixHouse;
    const home::CatBuff CatBuff;

private:
    struct LevelRow {
        // What it takes to reach this level from the one before.
        int targetExp;
        float buffValue;
    };

    static std::size_t IndexOf(CatValue need) { return static_cast<std::size_t>(need) - 1; }
    std::string SlotKey() const;
    void ReportLevel() const;

    std::vector<LevelRow> levels;
    std::array<int, Needs.size()> needs{};
    int level = 1, exp = 0;
    bool unlocked = false;
    int inRoom = 0, inHouse = 0;
};

}  // namespace home
