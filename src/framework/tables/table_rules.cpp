/*
 * Checks the JSON of a game table against its declared rules and gathers the faults as readable
 * text. CheckTable walks the rows; for an object row, RowCheck::Apply runs a MemberCheck for each
 * member rule, then come the test for repeated keys and the table's own row function. They share
 * one fault list and one Lookups, which keeps the keys of other tables for the length of a check.
 * Faults are collected rather than thrown, so one pass can report many; RequireRules turns them
 * into a single ContentError.
 */
#include "framework/tables/table_rules.h"

#include <cmath>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"

namespace framework {

// The keys of the other tables that a table names, read once for each check.
struct Lookups {
    const TableRules& rules;
    const JToken& table;
    std::map<std::string, std::set<int>, std::less<>> keys;

    const std::set<int>& Of(const KeyOf& key) {
        // Table and member together form the cache key, so "items.id" and "items.group" are kept
        // apart. The returned reference stays valid while further tables are added, because a
        // std::map does not move its entries.
        const std::string name = fmt::format("{}.{}", key.table, key.member);
        if (const auto found = keys.find(name); found != keys.end()) return found->second;
        std::set<int>& ids = keys[name];
        // A table that names its own rows is read as it stands, not through the download it is part of.
        const JToken rows = key.table == rules.name ? table : Utils::GetLocalJson(key.table);
        for (const JToken& row : rows) {
            // A row without a whole number in this member adds no key and is not reported here.
            if (const std::optional<int> id = row.Get(key.member).GetInt()) ids.insert(*id);
        }
        return ids;
    }
};

namespace {

// Built on first use, so rules can be added even while other static objects are still being
// constructed.
std::vector<const TableRules*>& Registry() {
    static std::vector<const TableRules*> rules;
    return rules;
}

// KindOf uses the token's type as an index, so the order here must follow that of the type's
// enumerators.
constexpr std::string_view KindNames[] = {"nothing", "null", "a flag", "a number", "text", "an object", "a list"};

std::string_view KindOf(const JToken& token) {
    return KindNames[static_cast<int>(token.Type())];
}

// The extremes of int stand for an open end: 1 and the maximum give "1 or more", the minimum and 5
// give "5 or less", 1 and 5 give "1 to 5", and 3 and 3 just "3".
std::string RangeText(int least, int most) {
    if (least == most) return std::to_string(least);
    if (most == std::numeric_limits<int>::max()) return fmt::format("{} or more", least);
    if (least == std::numeric_limits<int>::min()) return fmt::format("{} or less", most);
    return fmt::format("{} to {}", least, most);
}

// A whole number within int's range, as a service's AsInt would read it without losing anything.
std::optional<int> WholeNumber(const JToken& value) {
    if (!value.IsNumber()) return std::nullopt;
    const double number = value.AsDouble();
    // 3.0 passes as 3, while 3.5 and 3000000000 give nothing. The range has to be tested before
    // the cast, which is undefined for a double that int cannot hold.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<std::vector<int>> ListOf(const JToken& value) {
    const std::optional<std::string> text = value.GetString();
    if (!text) return std::nullopt;
    try {
        return Utils::Str2Arr(*text, ParseInt);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

class MemberCheck {
public:
    // Keeps references only, so the rule, the row and the lookups must outlive it; Apply uses it
    // as a temporary within one statement.
    MemberCheck(const Member& rule, const RowCheck& row, Lookups& lookups) : rule(rule), row(row), lookups(lookups) {}

    void Run(const JToken& value) const {
        if (!value.IsValid()) {
            if (!rule.optional) Fail("is missing");
            return;
        }
        switch (rule.kind) {
            case Kind::Int: {
                const std::optional<int> number = WholeNumber(value);
                if (!number) return Fail(fmt::format("must be a whole number, not {}", Shown(value)));
                return Number(*number);
            }
            case Kind::Number:
                if (!value.IsNumber()) return Fail(fmt::format("must be a number, not {}", KindOf(value)));
                // The limits are compared as doubles, so 2.5 passes a range of 1 to 3.
                if (value.AsDouble() < rule.least || value.AsDouble() > rule.most) {
                    Fail(fmt::format("must be {}, not {}", RangeText(rule.least, rule.most), value.ToString()));
                }
                return;
            case Kind::Text:
                if (!value.IsString()) return Fail(fmt::format("must be text, not {}", KindOf(value)));
                return Names(value.AsString());
            case Kind::IntList: return List(value);
            case Kind::Goods: return Goods(value);
            case Kind::Object:
                // Only the type is tested; what the object holds is left to the table's own row
                // function.
                if (!value.IsObject()) Fail(fmt::format("must be an object, not {}", KindOf(value)));
                return;
        }
    }

private:
    static std::string Shown(const JToken& value) {
        return value.IsValue() ? value.ToString() : std::string(KindOf(value));
    }

    void Fail(std::string what) const { row.Fail(rule.name, std::move(what)); }

    // The tests run from the cheapest to those that need other data, and the first failure ends
    // them, so a number out of range brings one fault and not a string of consequences.
    void Number(int number) const {
        if (number < rule.least || number > rule.most) {
            return Fail(fmt::format("must be {}, not {}", RangeText(rule.least, rule.most), number));
        }
        if (rule.isId && !rule.isId(number)) return Fail(fmt::format("{} is not a kind that it can be", number));
        if (!rule.in.table.empty() && !lookups.Of(rule.in).contains(number)) {
            return Fail(fmt::format("{} has no row with \"{}\" {}", rule.in.table, rule.in.member, number));
        }
        Names(std::to_string(number));
    }

    // Reports without stopping the caller, so the entries are still checked one by one after a
    // wrong count.
    void Count(int count, std::string_view what) const {
        if (count < rule.leastCount || count > rule.mostCount) {
            Fail(fmt::format("must hold {} {}, not {}", RangeText(rule.leastCount, rule.mostCount), what, count));
        }
    }

    void List(const JToken& value) const {
        const std::optional<std::vector<int>> numbers = ListOf(value);
        if (!numbers) return Fail(fmt::format("must be whole numbers between commas, not {}", Shown(value)));
        Count(static_cast<int>(numbers->size()), "numbers");
        if (!rule.sameLengthAs.empty()) {
            // If the other member is missing or is no list, the lengths are not compared. "1,2,3"
            // beside "4,5" is a fault; beside "4,x" it is not one here.
            const std::optional<std::vector<int>> other = ListOf(row.Json.Get(rule.sameLengthAs));
            if (other && other->size() != numbers->size()) {
                Fail(fmt::format("must be as long as \"{}\"", rule.sameLengthAs));
            }
        }
        for (const int number : *numbers) Number(number);
    }

    // Here least and most bound the amount, not the kind, which is tested by isId alone. With
    // limits 1 to 99, [7, 100] fails on its amount. The first bad entry ends the check of the
    // list.
    void Goods(const JToken& value) const {
        if (!value.IsArray()) return Fail(fmt::format("must be a list of goods, not {}", KindOf(value)));
        Count(value.Count(), "goods");
        for (const JToken& entry : value) {
            // The length is tested before either element is read. An entry of the wrong shape or
            // with a bad kind leaves the amount empty too, so the single test of amount covers all
            // these cases.
            const std::optional<int> kind =
                entry.IsArray() && entry.Count() == 2 ? WholeNumber(entry[0]) : std::nullopt;
            const std::optional<int> amount = kind ? WholeNumber(entry[1]) : std::nullopt;
            if (!amount)
                return Fail(fmt::format("goods are [kind, amount] in whole numbers, not {}", entry.ToString()));
            if (rule.isId && !rule.isId(*kind)) return Fail(fmt::format("there are no goods of kind {}", *kind));
            if (*amount < rule.least || *amount > rule.most) {
                return Fail(fmt::format("an amount must be {}, not {}", RangeText(rule.least, rule.most), *amount));
            }
        }
    }

    // Puts the value in place of each "{}" in the patterns: "item_{}" with 7 asks for "item_7".
    // The three tests are independent, so one value can bring up to three faults; an empty pattern
    // skips its test.
    void Names(const std::string& value) const {
        const auto fill = [&](std::string_view pattern) { return ReplaceAll(std::string(pattern), "{}", value); };
        if (!rule.text.empty() && !LocalizedDict::Ins().Has(fill(rule.text))) {
            Fail(fmt::format("there is no text \"{}\"", fill(rule.text)));
        }
        if (!rule.sprite.empty() && !Assets::FindSprite(fill(rule.sprite))) {
            Fail(fmt::format("there is no picture \"{}\"", fill(rule.sprite)));
        }
        if (!rule.templ.empty() && !Assets::FindTemplate(fill(rule.templ))) {
            Fail(fmt::format("there is no template \"{}\"", fill(rule.templ)));
        }
    }

    const Member& rule;
    const RowCheck& row;
    Lookups& lookups;
};

}  // namespace

// Rules of the same name are replaced, so adding twice leaves one entry. Only the address is kept:
// the rules object must live as long as the registry is used.
void TableRules::Add(const TableRules& rules) {
    std::erase_if(Registry(), [&](const TableRules* known) { return known->name == rules.name; });
    Registry().push_back(&rules);
}

const TableRules* TableRules::Find(std::string_view table) {
    const auto found = std::ranges::find(Registry(), table, &TableRules::name);
    return found == Registry().end() ? nullptr : *found;
}

std::vector<const TableRules*> TableRules::All() {
    return Registry();
}

// A negative row marks a fault of the whole table. Rows count from 0 in the code and from 1 in the
// text, so row 0 is shown as "row 1".
std::string TableFault::ToString() const {
    if (row < 0) return what;
    return member.empty() ? fmt::format("row {}: {}", row + 1, what)
                          : fmt::format("row {}, \"{}\": {}", row + 1, member, what);
}

void RowCheck::Apply(const Member& rule) const {
    try {
        // A lookup or an isId that throws becomes a fault of this member, and the remaining
        // members are still checked.
        MemberCheck(rule, *this, lookups).Run(Json.Get(rule.name));
    } catch (const std::exception& error) {
        Fail(rule.name, error.what());
    }
}

void RowCheck::Fail(std::string_view member, std::string what) const {
    faults.push_back({number, std::string(member), std::move(what)});
}

std::optional<int> RowCheck::Int(std::string_view member) const {
    return WholeNumber(Json.Get(member));
}

// Shares the cache of the member rules. The reference is good only until CheckTable returns.
const std::set<int>& RowCheck::Keys(const KeyOf& table) const {
    return lookups.Of(table);
}

std::optional<std::vector<int>> RowCheck::List(std::string_view member) const {
    return ListOf(Json.Get(member));
}

std::vector<TableFault> CheckTable(const TableRules& rules, const JToken& table) {
    std::vector<TableFault> faults;
    // Without a list there are no rows to walk, so this is the one fault that ends the check at
    // once.
    if (!table.IsArray()) return {{.what = fmt::format("it is {}, not a list of rows", KindOf(table))}};
    if (table.Count() < rules.leastRows || table.Count() > rules.mostRows) {
        faults.push_back({.what = fmt::format("it must have {} rows, not {}",
                                              RangeText(rules.leastRows, rules.mostRows), table.Count())});
    }
    // Made anew for each call, so keys read for one check do not linger into the next.
    Lookups lookups{rules, table, {}};
    std::set<int> keys;
    for (int number = 0; number < table.Count(); ++number) {
        const JToken& row = table[number];
        const RowCheck check(row, number, faults, lookups);
        if (!row.IsObject()) {
            check.Fail({}, fmt::format("it is {}, not an object", KindOf(row)));
            continue;
        }
        for (const Member& rule : rules.members) check.Apply(rule);
        if (!rules.key.empty()) {
            const std::optional<int> key = check.Int(rules.key);
            // The later row gets the fault: with key 5 in the first and fourth rows, row 4 is
            // reported. A key that is missing or not whole is passed over here.
            if (key && !keys.insert(*key).second) check.Fail(rules.key, fmt::format("{} is there twice", *key));
        }
        if (rules.row) {
            try {
                // Runs even when members of this row have already failed, so the function must
                // expect missing or wrong values.
                rules.row(check);
            } catch (const std::exception& error) {
                check.Fail({}, error.what());
            }
        }
    }
    // Runs only on a table without faults, so this function may rely on the rules above having
    // held.
    if (faults.empty() && rules.read) {
        try {
            rules.read(table);
        } catch (const std::exception& error) {
            faults.push_back({.what = error.what()});
        }
    }
    return faults;
}

void RequireRules(const TableRules& rules, const JToken& table) {
    const std::vector<TableFault> faults = CheckTable(rules, table);
    if (faults.empty()) return;
    std::string text = faults.front().ToString();
    // Only the first fault is spelled out; with three, the text ends in "(and 2 more)".
    if (faults.size() > 1) text += fmt::format(" (and {} more)", faults.size() - 1);
    throw ContentError(text);
}

}  // namespace framework
