// What every stage of the bake works with.
#pragma once

#include "cache.h"
#include "output.h"
#include "problems.h"

namespace bake {

struct Context {
    fs::path source;
    Cache cache;
    Output output;
    Problems problems;
};

}  // namespace bake
