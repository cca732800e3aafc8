// Text as a QR code, for handing an address to the player's phone.
#pragma once

#include "engine/render/texture.h"

namespace engine {

class QRGenerator {
public:
    // How much of the code may be lost: from about 7 to about 30 per cent.
    enum class ECCLevel { L, M, Q, H };

    static constexpr int PIXELS_PER_MODULE = 20;
    static constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};

    // With the blank border that a reader needs. Throws std::runtime_error for an empty text or one that is too long.
    static Bitmap EncodeString(std::string_view text, Pixel dark = Black, Pixel light = White,
                               ECCLevel level = ECCLevel::L);
};

}  // namespace engine
