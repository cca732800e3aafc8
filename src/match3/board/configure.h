// The board's timings, in seconds, and its counts.
#pragma once

namespace match3 {

struct Configure {
    static constexpr float SwapTime = 0.2f;
    static constexpr float DestroyTime = 0.1f;
    // For each cell of height.
    static constexpr float DropTime = 0.08f;
    static constexpr float ChangingTime = 0.5f;
    static constexpr float HintDelay = 2;
    static constexpr int PlusMoves = 5;
    // The number of cascade passes from which a turn is praised.
    static constexpr int EncouragingPopup = 3;
};

}  // namespace match3
