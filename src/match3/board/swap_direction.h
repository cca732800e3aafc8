// The way from a cell to one of its four neighbours.
#pragma once

namespace match3 {

enum class SwapDirection { None, Top, Right, Bottom, Left };

}  // namespace match3
