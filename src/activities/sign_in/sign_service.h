// The daily sign-in: a streak of seven days that starts again after its last day, or after a missed one.
#pragma once

#include <cstdint>

#include "client/core/service.h"
#include "engine/core/ref.h"

namespace activities {

// The dialogs of the two calendars, for the rules below, which know no screen. The folder fills them in as it registers
// its types.
struct CalendarDialogs {
    static CalendarDialogs& Get();

    engine::Action showSign = [] {}, showEvent = [] {};
};

class SignService : public client::IOnlyLoadService {
public:
    static constexpr int StreakDays = 7;

    void Load() override;

    // Whether today's sign-in is due. If the streak is over, this also takes it back to its start.
    bool CheckSign();
    void SignIn();
    int SignedCount() const { return signedCount; }

    // Queues the pop-ups of this calendar and of the login event, as far as they are due.
    void CheckSignDialog(float duration = 0.2f);

private:
    void SaveStatus() const;

    // Zero before the first sign-in.
    std::int64_t lastSignTime = 0;
    int signedCount = 0;
};

}  // namespace activities
