// Slow work, spread over all cores.
#pragma once

#include "problems.h"

namespace bake {

struct Job {
    Place place;
    std::function<void()> work;
};

/// Returns when all are done, showing progress under the title meanwhile. A job that throws is reported.
void RunJobs(std::string_view title, const std::vector<Job>& jobs, Problems& problems);

}  // namespace bake
