#include "check/table.h"

#include "check/checks.h"
#include "economy/inventory/item.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/common/utils.h"

namespace check {

using namespace framework;

namespace {

// The readers of single columns share this throw, so their messages have one form, such as "Level"
// must be a number.
template <class T>
T ValueOf(std::optional<T> value, std::string_view column, std::string_view kind) {
    if (!value) throw std::runtime_error(fmt::format("\"{}\" must be {}", column, kind));
    return *std::move(value);
}

// Gives "5" for 5 and 5, "1 or more" for 1 without an upper bound, and "1 to 4" for 1 and 4.
std::string RangeText(int least, int most) {
    if (least == most) return std::to_string(least);
    return most == std::numeric_limits<int>::max() ? fmt::format("{} or more", least)
                                                   : fmt::format("{} to {}", least, most);
}

std::string FileOf(std::string_view table) {
    return fmt::format("data/tables/{}.json", table);
}

}  // namespace

std::vector<int> RowLines(std::string_view text) {
    std::vector<int> lines;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        if (Trim(line).starts_with('{')) lines.push_back(number);
    }
    return lines;
}

int Row::Int(std::string_view column) const {
    return ValueOf(Json.Get(column).GetInt(), column, "a number");
}

float Row::Number(std::string_view column) const {
    return ValueOf(Json.Get(column).GetFloat(), column, "a number");
}

std::string Row::String(std::string_view column) const {
    return ValueOf(Json.Get(column).GetString(), column, "a text");
}

std::vector<int> Row::List(std::string_view column) const {
    return Utils::Str2Arr(String(column), ParseInt);
}

void Row::Fail(std::string_view fault) const {
    Log::Error("{}: {}", where, fault);
}

// A value out of range is logged and still returned, so the caller cannot take the result to lie
// within the bounds.
int Row::Between(std::string_view column, int least, int most) const {
    const int value = Int(column);
    Require(value >= least && value <= most, "\"{}\" must be {}, not {}", column, RangeText(least, most), value);
    return value;
}

void Row::FindText(const std::string& key) const {
    RequireAsset(AssetKind::Text, key, where);
}

void Row::FindSprite(const std::string& name) const {
    Require(static_cast<bool>(Assets::FindSprite(name)), "there is no sprite \"{}\"", name);
}

void Row::FindTemplate(const std::string& path) const {
    RequireAsset(AssetKind::Template, path, where);
}

void Row::FindSound(const std::string& name) const {
    RequireAsset(AssetKind::Sound, name, where);
}

// An unknown kind ends the check, as the other two questions would mean nothing for it. Those two
// are independent, so one item can be logged for both.
void Row::NamesItem(int kind, int amount) const {
    const auto type = static_cast<economy::ItemType>(kind);
    if (!Require(IsItemKind(type), "there is no item {}", kind)) return;
    // Leans on the order of the enumeration: Energy and whatever follows it are refused.
    Require(type < economy::ItemType::Energy, "item {} cannot be paid as a count", kind);
    Require(amount > 0, "the amount of item {} must be 1 or more, not {}", kind, amount);
}

void Row::NamesItem(std::string_view kindColumn, std::string_view amountColumn) const {
    NamesItem(Int(kindColumn), Int(amountColumn));
}

void Row::NamesItems(std::string_view kindsColumn, std::string_view amountsColumn, int least, int most) const {
    const std::vector<int> kinds = List(kindsColumn), amounts = List(amountsColumn);
    Require(std::ssize(kinds) >= least && std::ssize(kinds) <= most, "\"{}\" must list {} items", kindsColumn,
            RangeText(least, most));
    // The loop below uses one index for both lists, so they must be equally long. A wrong number
    // of items does not stop it: five kinds with five amounts and a limit of 4 log the number, and
    // then all five are still checked.
    if (!Require(kinds.size() == amounts.size(), "\"{}\" and \"{}\" differ in length", kindsColumn, amountsColumn))
        return;
    for (std::size_t i = 0; i < kinds.size(); ++i) NamesItem(kinds[i], amounts[i]);
}

Table::Table(const std::filesystem::path& project, std::string_view table)
    : name(table), top({}, FileOf(table) + ":1") {
    const std::optional<std::string> text = ReadFile(project / FileOf(name));
    if (!top.Require(text.has_value(), "the file cannot be read")) return;
    try {
        const JArray array = JToken::Parse(*text).AsArray();
        const std::vector<int> lines = RowLines(*text);
        // Row i takes lines[i], so with unequal counts the faults would point at the wrong lines.
        // The doubled brace prints as one.
        if (!top.Require(std::ssize(lines) == array.Count(), "each row, and nothing else, must open a line with {{"))
            return;
        for (int i = 0; i < array.Count(); ++i)
            rows.emplace_back(array[i], fmt::format("{}:{}", FileOf(name), lines[i]));
    } catch (const JsonException& fault) {
        top.Fail(fault.what());
    }
}

void Table::ForEach(const std::function<void(const Row&)>& check) const {
    for (const Row& row : rows) {
        // The try stands inside the loop, so a throw ends the check of its own row and not of
        // those after it.
        try {
            check(row);
        } catch (const std::exception& fault) {
            row.Fail(fault.what());
        }
    }
}

void Table::HasRows(int least, int most) const {
    top.Require(std::ssize(rows) >= least && std::ssize(rows) <= most, "there must be {} rows, not {}",
                RangeText(least, most), rows.size());
}

void Table::HasKey(std::string_view column) const {
    std::set<int> seen;
    ForEach([&](const Row& row) {
        // insert reports false for a number already seen, so the first row with it passes and each
        // later one is logged.
        row.Require(seen.insert(row.Int(column)).second, "\"{}\" {} is there twice", column, row.Int(column));
    });
}

void Table::HasIds(std::string_view column, std::initializer_list<int> ids) const {
    // No row names these ids, the code does, so a missing one is logged against the top of the
    // table.
    for (const int id : ids) FindFor(top, column, id);
}

const Row* Table::Find(std::string_view column, int id) const {
    // GetInt gives an optional, and an empty one equals no number, so a row without the column is
    // passed over here and does not throw. The pointer returned leads into the table's own rows
    // and must not outlive the table.
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.Json.Get(column).GetInt() == id; });
    return found == rows.end() ? nullptr : &*found;
}

const Row* Table::FindFor(const Row& user, std::string_view column, int id) const {
    const Row* found = Find(column, id);
    user.Require(found != nullptr, "{} has no row with \"{}\" {}", name, column, id);
    return found;
}

}  // namespace check
