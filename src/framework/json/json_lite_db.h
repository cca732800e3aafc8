// Tables that name their columns once: {"Cats": {"Columes": ["Id", "Name"], "Values": [[1, "Biscuit"]]}}.
#pragma once

#include "framework/json/json.h"

namespace framework {

class JsonLiteDB {
public:
    void Load(const JObject& data) { tables = data.Copy(); }

    // A JNone for a table, row or column that is not there.
    JToken Get(std::string_view table, int row, int column) const {
        return At(At(Part(table, "Values"), row).OptArray(), column);
    }
    JToken Get(std::string_view table, int row, std::string_view column) const {
        return Get(table, row, Part(table, "Columes").IndexOf(column));
    }

private:
    static JToken At(const JArray& array, int index) {
        return index >= 0 && index < array.Count() ? array[index] : JToken();
    }
    JArray Part(std::string_view table, std::string_view name) const {
        return tables[table].OptObject()[name].OptArray();
    }

    JObject tables;
};

}  // namespace framework
