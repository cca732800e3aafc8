// The login event, which every player has once: seven sign-ins on seven days that need not follow each other.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/sign_in/sign_data.h"
#include "client/core/service.h"

namespace activities {

class ActivityService : public client::IOnlyLoadService {
public:
    static constexpr int TotalSignCount = 7;

    void Load() override;

    // Whether today's sign-in is due.
    bool CheckSign() const;
    void SignIn();
    int SignedCount() const { return signedCount; }
    bool ActivityFinished() const { return signedCount >= TotalSignCount; }

    // Not loaded for an event that is over.
    std::vector<SignData> ActivityDatas;

private:
    void SaveStatus() const;

    // Zero before the first sign-in.
    std::int64_t lastSignTime = 0;
    int signedCount = 0;
};

}  // namespace activities
