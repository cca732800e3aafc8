#pragma once

#include "playtest/temporary_folder.h"

namespace support {

using playtest::TemporaryFolder;

}  // namespace support
