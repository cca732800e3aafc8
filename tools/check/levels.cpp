#include "check/checks.h"
#include "economy/inventory/common_service.h"
#include "engine/core/log.h"
#include "framework/resources/resources.h"
#include "match3/level/level_check.h"
#include "match3/level/level_loader.h"

namespace check {

void CheckLevels() {
    for (int level = 1; level <= economy::CommonService::MaxLevel; ++level) {
        try {
            const auto text = framework::UResources::Load<std::string>(fmt::format("Levels/{}", level));
            if (!text) throw std::runtime_error("the file is missing");
            match3::CheckWinnable(match3::LevelLoader::Parse(level, *text));
        } catch (const std::exception& fault) {
            engine::Log::Error("data/Levels/{}.json: {}", level, fault.what());
        }
    }
}

}  // namespace check
