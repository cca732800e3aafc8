// A table read from its source file, whose rows know their lines, and the questions that can be put to a row.
#pragma once

#include <filesystem>
#include <functional>
#include <set>

#include "framework/json/json.h"

namespace check {

// An enumerator as the tables write it.
template <class Enum>
constexpr int Id(Enum value) {
    return static_cast<int>(value);
}

// The line of each row of a table's source file. The JSON tree keeps no lines, so a row is known by the brace that
// opens its line.
std::vector<int> RowLines(std::string_view text);

class Row {
public:
    Row(const framework::JToken& values, std::string fileAndLine) : Json(values), where(std::move(fileAndLine)) {}

    // These throw for a column that is missing or of another kind. A path such as "info.Icon" reaches into an object.
    int Int(std::string_view column) const;
    float Number(std::string_view column) const;
    std::string String(std::string_view column) const;
    // "1,2,3".
    std::vector<int> List(std::string_view column) const;

    // ---- Each of these logs what is wrong, and lets the check go on.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) const {
        if (!holds) Fail(fmt::format(fault, std::forward<Args>(args)...));
        return holds;
    }
    void Fail(std::string_view fault) const;

    // Returns the column's value.
    int Between(std::string_view column, int least, int most = std::numeric_limits<int>::max()) const;
    // A name's "{}" is filled from the arguments.
    void NamesText(std::string_view key, const auto&... args) const { FindText(Fill(key, args...)); }
    void NamesSprite(std::string_view name, const auto&... args) const { FindSprite(Fill(name, args...)); }
    void NamesTemplate(std::string_view path, const auto&... args) const { FindTemplate(Fill(path, args...)); }
    void NamesSound(std::string_view name, const auto&... args) const { FindSound(Fill(name, args...)); }
    // A kind that the inventory counts, and at least one of it. Energy is not: it is paid in time.
    void NamesItem(int kind, int amount) const;
    void NamesItem(std::string_view kindColumn = "ItemId", std::string_view amountColumn = "Amount") const;
    // The same for two lists side by side.
    void NamesItems(std::string_view kindsColumn, std::string_view amountsColumn, int least, int most) const;

    const framework::JToken Json;

private:
    static std::string Fill(std::string_view name, const auto&... args) {
        return fmt::vformat(name, fmt::make_format_args(args...));
    }
    void FindText(const std::string& key) const;
    void FindSprite(const std::string& name) const;
    void FindTemplate(const std::string& path) const;
    void FindSound(const std::string& name) const;

    std::string where;
};

class Table {
public:
    // "data/tables/<name>.json". One that cannot be read is logged, and has no rows.
    Table(const std::filesystem::path& project, std::string_view name);

    // What the check throws is logged against its row.
    void ForEach(const std::function<void(const Row&)>& check) const;
    // For what is wrong with the table as a whole.
    const Row& Top() const { return top; }

    void HasRows(int least, int most = std::numeric_limits<int>::max()) const;
    // Every row has a number of its own in that column.
    void HasKey(std::string_view column) const;
    // Ids that the code relies on.
    void HasIds(std::string_view column, std::initializer_list<int> ids) const;
    // The first row with that number; null when there is none.
    const Row* Find(std::string_view column, int id) const;
    // The same, but a missing row is logged against the one that names it.
    const Row* FindFor(const Row& user, std::string_view column, int id) const;

private:
    std::string name;
    Row top;
    std::vector<Row> rows;
};

}  // namespace check
