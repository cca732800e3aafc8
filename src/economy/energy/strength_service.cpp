/*
 * Keeps the energy points, the time from which the next point is counted, and the end of the free
 * period. Spending a point or raising the maximum starts a routine that looks at the clock every
 * second and turns whole intervals into points until the bar is full. Because it works from a
 * stored time, the points earned while the game was closed are credited after loading. Changes to
 * the points and to the free time ask for a save and are announced through the events.
 */
#include "economy/energy/strength_service.h"

#include "client/core/defines.h"
#include "client/core/services.h"
#include "economy/inventory/misc_config.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/storage/encrypted_prefs.h"

namespace economy {

using namespace framework;
using client::Defines;
using client::Services;

namespace {

constexpr std::string_view MaxStrengthKey = "MaxStrength";
// Holds until SetStrengthLimited stores another maximum. The maximum is written there directly and
// is not part of Save.
constexpr int FirstMaxStrength = 5;

}  // namespace

void StrengthService::Load() {
    // Kept even above the maximum, as a membership leaves it, until it is spent.
    strength = EncryptedPrefs::GetInt(Defines::CurrentStrength, MaxStrength());
    lastRecoverTime = EncryptedPrefs::GetLong(Defines::LastRecoverTime, 0);
    freeUntil = EncryptedPrefs::GetLong(Defines::FreeStrengthTime, 0);
    // Must follow the reads, because the time away is counted from lastRecoverTime. With nothing
    // stored, the points equal the maximum, so no routine starts and the zero time earns nothing.
    CheckRecover(true);
}

void StrengthService::Save() {
    EncryptedPrefs::SetInt(Defines::CurrentStrength, strength);
    EncryptedPrefs::SetLong(Defines::LastRecoverTime, lastRecoverTime);
    EncryptedPrefs::SetLong(Defines::FreeStrengthTime, freeUntil);
}

int StrengthService::MaxStrength() const {
    return EncryptedPrefs::GetInt(MaxStrengthKey, FirstMaxStrength);
}

std::int64_t StrengthService::SurplusFreeTime() const {
    return freeUntil - TimeUtil::Timestamp();
}

std::int64_t StrengthService::PassTime() const {
    return TimeUtil::Timestamp() - lastRecoverTime;
}

void StrengthService::SetStrength(int points) {
    // The cap applies to spending too: with 8 points left over a maximum of 5, using one leaves 5,
    // not 7.
    strength = std::min(points, MaxStrength());
    Services::RequestSave();
}

// A point that comes back must not take away the points that a membership left over the maximum.
void StrengthService::AddStrength(int points) {
    // The grant is limited before it is added, so a huge count cannot overflow the sum;
    // SetStrength then cuts the total to the maximum.
    if (HasRoom()) SetStrength(strength + std::min(points, MaxStrength()));
}

void StrengthService::UseStrengthOnce(const std::function<void(bool)>& callback) {
    // Comes before the test for zero, so a free period allows play with an empty bar and takes no
    // point.
    if (InFree()) return callback(true);
    if (IsZero()) return callback(false);
    SetStrength(strength - 1);
    // Starts the wait from now if no routine is running. If one is, the call does nothing, so
    // spending a second point keeps the time already waited.
    CheckRecover(false);
    OnChange();
    callback(true);
}

void StrengthService::RecoverStrength(int count, const std::function<void(bool)>& callback) {
    AddStrength(count);
    OnChange();
    OnInRecover(strength, PassTime());
    if (callback) callback(IsFull());
}

void StrengthService::AddFreeTime(std::int64_t seconds) {
    // A period that has ended is counted from now, and a running one is extended: 600 seconds left
    // plus 3,600 gives 4,200.
    freeUntil = std::max(freeUntil, TimeUtil::Timestamp()) + seconds;
    Services::RequestSave();
    OnFreeChange();
}

void StrengthService::SetStrengthLimited(int maxStrength) {
    EncryptedPrefs::SetInt(MaxStrengthKey, maxStrength);
    // CheckRecover alone would not do: points above a lowered maximum are not "full" either, and
    // would start a routine that has nothing to add.
    if (HasRoom()) CheckRecover(false);
    OnChange();
}

void StrengthService::ResetStrength() {
    SetStrengthLimited(MiscConfig::MaxStrength);
}

void StrengthService::CheckRecover(bool fromLoad) {
    if (!IsFull() && !regeneration.IsRunning()) regeneration = Timer::RunRoutine(Regenerate(fromLoad));
}

engine::Routine StrengthService::Regenerate(bool fromLoad) {
    // After loading, the stored start time stays and the intervals since then are settled before
    // the first wait. If that fills the bar, the routine ends at once.
    if (!fromLoad) {
        lastRecoverTime = TimeUtil::Timestamp();
    } else if (RecoverStep()) {
        co_return;
    }
    do {
        co_await engine::RealSeconds(1);
    } while (!RecoverStep());
}

bool StrengthService::RecoverStep() {
    // A clock set back would put the next point more than an interval away, for as long as it was set back.
    if (PassTime() < 0) lastRecoverTime = TimeUtil::Timestamp();
    OnInRecover(strength, PassTime());
    const std::int64_t earned = PassTime() / MiscConfig::StrengthInterval;
    if (earned > 0) {
        // Moves on by whole intervals, so the remainder counts towards the next point: with an
        // interval of 300 and 700 seconds passed, 2 points are earned and 100 seconds stay.
        lastRecoverTime += earned * MiscConfig::StrengthInterval;
        // Limited in 64 bits before the cast, so a very long absence cannot overflow the int.
        AddStrength(static_cast<int>(std::min<std::int64_t>(earned, MaxStrength())));
        OnChange();
    }
    return IsFull();
}

}  // namespace economy
