// The playtest's command language (docs/playtest.md).
#pragma once

#include <string_view>

#include "playtest/session.h"

namespace playtest {

// `allow` holds from the start of the run, so every line is shown to this as soon as it has been read.
void Preview(Session& session, std::string_view line);

// Runs one line. False when it ends the run; throws when it fails.
bool RunLine(Session& session, std::string_view line);

}  // namespace playtest
