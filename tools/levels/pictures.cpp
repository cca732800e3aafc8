/*
 * Wraps finished SVG markup in a document, with the paper first so that the body, inserted
 * unescaped, is painted over it.
 */
#include "levels/pictures.h"

namespace levels {

std::string DrawPage(const Page& page, std::string_view body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="{}" fill="{}">
<rect width="100%" height="100%" fill="{}"/>
{}</svg>
)",
        page.width, page.height, page.fontSize, page.ink, page.paper, body);
}

}  // namespace levels
