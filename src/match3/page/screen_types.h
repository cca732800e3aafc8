// The components of the level's page, its dialogs and its tutorials.
#pragma once

namespace match3 {

void RegisterScreenTypes();

}  // namespace match3
