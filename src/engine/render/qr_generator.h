// Text as a QR code, for handing an address to the player's phone.
#pragma once

#include "engine/render/texture.h"

namespace engine {

class QRGenerator {
public:
    // Black on white, with the blank border that a reader needs. Throws std::runtime_error for an empty text or one
    // that is too long.
    static Bitmap EncodeString(std::string_view text);
};

}  // namespace engine
