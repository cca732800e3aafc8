/*
 * Encodes the bytes with libqrencode, then paints each dark module as a square block on a light
 * bitmap that already includes the border.
 */
#include "engine/render/qr_generator.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int PixelsPerModule = 20, BorderModules = 4;
// The least correction, from about 7 per cent lost: the code is read off a screen, not a worn print.
constexpr QRecLevel Correction = QR_ECLEVEL_L;
// Zero lets the library pick the smallest version that holds the text.
constexpr int SmallestVersion = 0;
constexpr Pixel Dark{0, 0, 0, 255}, Light{255, 255, 255, 255};

}  // namespace

Bitmap QRGenerator::EncodeString(std::string_view text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          SmallestVersion, Correction),
        QRcode_free);
    if (!code) throw std::runtime_error("The text does not fit a QR code");

    // A code 21 modules wide gives (21 + 8) * 20 = 580 pixels a side.
    Bitmap picture(IVec2((code->width + 2 * BorderModules) * PixelsPerModule), Light);
    for (int module = 0; module < code->width * code->width; ++module) {
        // Only the lowest bit holds the colour; the others describe the module's role.
        const bool isDark = code->data[module] & 1;
        if (!isDark) continue;
        // In that code, module 22 is column 1, row 1, so its block starts at (100, 100).
        const IVec2 corner = (IVec2(module % code->width, module / code->width) + BorderModules) * PixelsPerModule;
        for (int row = 0; row < PixelsPerModule; ++row) {
            std::fill_n(&picture.At(corner.x, corner.y + row), PixelsPerModule, Dark);
        }
    }
    return picture;
}

}  // namespace engine
