#include "framework/tables/table_rules.h"
#include "check/checks.h"
#include "check/table.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace check {

using namespace engine;
using namespace framework;

void CheckTableRules(const std::filesystem::path& project) {
    for (const TableRules* rules : TableRules::All()) {
        const std::string file = fmt::format("data/tables/{}.json", rules->name);
        const std::optional<std::string> text = ReadFile(project / file);
        if (!text) {
            Log::Error("{}:1: the file cannot be read", file);
            continue;
        }
        try {
            const std::vector<int> lines = RowLines(*text);
            for (const TableFault& fault : CheckTable(*rules, JToken::Parse(*text))) {
                const bool hasLine = fault.row >= 0 && fault.row < std::ssize(lines);
                Log::Error("{}:{}: {}", file, hasLine ? lines[fault.row] : 1, fault.ToString());
            }
        } catch (const std::exception& fault) {
            Log::Error("{}:1: {}", file, fault.what());
        }
    }
}

}  // namespace check
