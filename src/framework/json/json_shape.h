// Whether a table from outside can stand in for the one that the game was built with.
#pragma once

#include "framework/json/json.h"

namespace framework {

// Throws JsonException, naming the first difference, unless `table` is of the same kind as `model`, holds something
// where `model` does, and each of its rows holds every member that all of the model's rows hold, of a kind that the
// model's rows give it. Values, rows and further members may change freely: that is what a new table is for.
void RequireShapeOf(const JToken& table, const JToken& model);

}  // namespace framework
