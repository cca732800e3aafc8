// The player's energy: a level takes a point, points come back with the clock, and a free period costs none.
#pragma once

#include <cstdint>

#include "client/core/service.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

namespace economy {

class StrengthService : public client::IService {
public:
    void Load() override;
    void Save() override;

    int Strength() const { return strength; }
    int MaxStrength() const;
    // A bar that is over its maximum, as after a VIP membership, is not full.
    bool IsFull() const { return strength == MaxStrength(); }
    bool HasRoom() const { return strength < MaxStrength(); }
    bool IsZero() const { return strength == 0; }
    bool InFree() const { return SurplusFreeTime() >= 0; }
    std::int64_t SurplusFreeTime() const;
    // The seconds already waited for the next point.
    std::int64_t PassTime() const;

    // Both callbacks run before the call returns.
    void UseStrengthOnce(const std::function<void(bool allowed)>& callback);
    void RecoverStrength(int count, const std::function<void(bool full)>& callback = {});
    // Adds to what is left of a running period.
    void AddFreeTime(std::int64_t seconds);
    void SetStrengthLimited(int maxStrength);
    // Back to the balance table's maximum.
    void ResetStrength();
    // Starts regeneration if the bar needs it; only after loading does the time before count.
    void CheckRecover(bool fromLoad);

    // The points and PassTime, every second of regeneration and at every grant.
    engine::Event<int, std::int64_t> OnInRecover;
    // The points or the maximum have changed.
    engine::Event<> OnChange;
    engine::Event<> OnFreeChange;

private:
    void SetStrength(int points);
    void AddStrength(int points);
    engine::Routine Regenerate(bool fromLoad);
    // True when the bar is full.
    bool RecoverStep();

    int strength = 0;
    std::int64_t lastRecoverTime = 0;
    std::int64_t freeUntil = 0;
    engine::RoutineHandle regeneration;
};

}  // namespace economy
