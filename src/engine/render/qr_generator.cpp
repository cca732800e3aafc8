#include "engine/render/qr_generator.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {

Bitmap QRGenerator::EncodeString(std::string_view text, Pixel dark, Pixel light, ECCLevel level) {
    constexpr int SmallestVersion = 0, BorderModules = 4;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          SmallestVersion, static_cast<QRecLevel>(level)),
        QRcode_free);
    if (!code) throw std::runtime_error("The text does not fit a QR code");

    Bitmap picture(IVec2((code->width + 2 * BorderModules) * PIXELS_PER_MODULE), light);
    for (int module = 0; module < code->width * code->width; ++module) {
        const bool isDark = code->data[module] & 1;
        if (!isDark) continue;
        const IVec2 corner = (IVec2(module % code->width, module / code->width) + BorderModules) * PIXELS_PER_MODULE;
        for (int row = 0; row < PIXELS_PER_MODULE; ++row) {
            std::fill_n(&picture.At(corner.x, corner.y + row), PIXELS_PER_MODULE, dark);
        }
    }
    return picture;
}

}  // namespace engine
