// What each member of a data table's rows means to the service that reads it. A downloaded table is held to its
// table's rules before the game takes it, and the content check holds the tables that the game ships with to the same
// rules, so that the two can never disagree. Each feature keeps the rules of its tables beside the service that reads
// them, and adds them when its types are registered.
//
//     constexpr Member LetterMembers[] = {
//         {.name = "MailId", .least = 1},
//         {.name = "DescKey", .kind = Kind::Text, .text = "{}"},
//         {.name = "ItemId", .kind = Kind::IntList, .isId = IsCountable, .mostCount = 3},
//         {.name = "Amount", .kind = Kind::IntList, .least = 1, .most = MostInAPack, .sameLengthAs = "ItemId"},
//     };
//     constexpr TableRules MailRules{.name = "MailData", .members = LetterMembers, .key = "MailId"};
#pragma once

#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json.h"

namespace framework {

enum class Kind {
    Int,     // A whole number.
    Number,  // Any number.
    Text,
    IntList,  // Text of whole numbers: "101,301,201".
    Goods,    // A list of [kind, amount] pairs of whole numbers.
    Object,
};

// A number that must be the key of some row of another table.
struct KeyOf {
    std::string_view table, member;
};

struct Member {
    // A dotted path reaches into an object: "info.Icon".
    std::string_view name;
    Kind kind = Kind::Int;
    // For a number, for each number of a list, and for each amount of goods.
    int least = 0, most = std::numeric_limits<int>::max();
    // When it is missing or null the service reads its default.
    bool optional = false;
    // What a number, each number of a list, or each kind of goods must be.
    bool (*isId)(int) = nullptr;
    KeyOf in{};
    // How many numbers a list, or how many pairs goods, may hold.
    int leastCount = 1, mostCount = std::numeric_limits<int>::max();
    // A list that must be exactly as long as this one.
    std::string_view sameLengthAs{};
    // What the value names: "{}" stands for it (for a list, for each of its numbers).
    std::string_view text{}, sprite{}, templ{};
};

class RowCheck;
struct Lookups;

struct TableRules {
    std::string_view name;
    std::span<const Member> members;
    int leastRows = 0, mostRows = std::numeric_limits<int>::max();
    // A member whose number no two rows share.
    std::string_view key{};
    // What depends on another member of the row, and so cannot be said by a list.
    void (*row)(const RowCheck&) = nullptr;
    // The service's own reading, run once every row holds: it throws at what only the whole table shows, such as a
    // setting that is missing.
    void (*read)(const JToken&) = nullptr;

    // ---- The rules of every table that the game reads
    static void Add(const TableRules& rules);
    // Null for a table that has none.
    static const TableRules* Find(std::string_view table);
    static std::vector<const TableRules*> All();
};

// One thing that is wrong with a table. Rows are counted from 0; -1 is the table as a whole.
struct TableFault {
    int row = -1;
    std::string member, what;

    std::string ToString() const;
};

// Everything that breaks the rules, in the order of the rows.
std::vector<TableFault> CheckTable(const TableRules& rules, const JToken& table);
// Throws engine::ContentError naming the first fault.
void RequireRules(const TableRules& rules, const JToken& table);

// What a row's own rule is handed.
class RowCheck {
public:
    RowCheck(const JToken& row, int number, std::vector<TableFault>& faults, Lookups& lookups)
        : Json(row), number(number), faults(faults), lookups(lookups) {}

    // Holds the member to a rule that applies to this row alone.
    void Apply(const Member& rule) const;
    void Fail(std::string_view member, std::string what) const;
    // The member's whole number, or nothing when it is not one.
    std::optional<int> Int(std::string_view member) const;
    // The numbers of a list member, or nothing when it is not one.
    std::optional<std::vector<int>> List(std::string_view member) const;
    // The keys of another table's rows.
    const std::set<int>& Keys(const KeyOf& table) const;
    // Counted from 0.
    int Position() const { return number; }
    // For a check of values that the row implies, logged against this row.
    std::vector<TableFault>& Faults() const { return faults; }
    Lookups& Lookup() const { return lookups; }

    const JToken Json;

private:
    int number;
    std::vector<TableFault>& faults;
    Lookups& lookups;
};

}  // namespace framework
