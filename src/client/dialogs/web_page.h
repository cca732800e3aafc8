// Links from our screens to pages on the web.
#pragma once

#include <string_view>

namespace client {

// Opens it in the browser, or tells the player that this installation has no address for the page.
void OpenWebPage(std::string_view address);

}  // namespace client
