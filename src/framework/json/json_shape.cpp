/*
 * Compares a table with a model by kinds, not by values. RequireShapeOf first matches the outer
 * kinds, then builds one RowShape from the model's rows and runs the table's rows through its
 * Require. The comparison goes one level into a row: for a member that is itself an object or a
 * list, only the kind is checked.
 */
#include "framework/json/json_shape.h"

#include <fmt/format.h>

#include <bitset>
#include <utility>

namespace framework {
namespace {

// Indexed by the number of a JType, so the order must follow that enum. The length also sets the
// number of bits in Kinds.
constexpr std::string_view KindNames[] = {"nothing", "null", "a flag", "a number", "text", "an object", "a list"};

using Kinds = std::bitset<std::size(KindNames)>;

std::string_view KindOf(const JToken& token) {
    return KindNames[static_cast<int>(token.Type())];
}

std::string Describe(const Kinds& kinds) {
    std::string text;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind]) text += fmt::format("{}{}", text.empty() ? "" : " or ", KindNames[kind]);
    }
    return text;
}

Kinds KindsOf(const JToken& token) {
    return Kinds().set(static_cast<std::size_t>(token.Type()));
}

// What every row of the model has in common.
struct RowShape {
    Kinds kinds;
    // The members that all of the object rows hold, with every kind that they come in.
    std::vector<std::pair<std::string, Kinds>> members;

    // The first object row supplies the candidate names; each object row, that one included, adds
    // the kinds it uses and strikes out the names it lacks. From {"id":1,"x":2} and {"id":"a"}
    // only id is left, as a number or text.
    explicit RowShape(std::span<const JToken> rows) {
        bool isFirstObject = true;
        for (const JToken& row : rows) {
            kinds |= KindsOf(row);
            if (!row.IsObject()) continue;
            if (std::exchange(isFirstObject, false)) {
                for (const JToken& member : row) members.emplace_back(member.Name(), Kinds());
            }
            std::erase_if(members, [&](auto& member) {
                const JToken value = row[member.first];
                member.second |= KindsOf(value);
                return value.IsNone();
            });
        }
    }

    // Rows are counted from 1; row 0 is the whole table.
    void Require(const JToken& row, int number) const {
        const auto where = [number] { return number == 0 ? std::string("it") : fmt::format("row {}", number); };
        if ((kinds & KindsOf(row)).none()) {
            throw JsonException(fmt::format("{} is {}, not {}", where(), KindOf(row), Describe(kinds)));
        }
        if (!row.IsObject()) return;
        for (const auto& [name, allowed] : members) {
            const JToken value = row[name];
            if (value.IsNone()) throw JsonException(fmt::format("{} has no \"{}\"", where(), name));
            // A member that is null in all of the model's object rows must stay null, since no
            // other kind was recorded.
            if ((allowed & KindsOf(value)).none()) {
                throw JsonException(
                    fmt::format("\"{}\" in {} is {}, not {}", name, where(), KindOf(value), Describe(allowed)));
            }
        }
    }
};

}  // namespace

void RequireShapeOf(const JToken& table, const JToken& model) {
    if (table.Type() != model.Type()) {
        throw JsonException(fmt::format("it is {}, not {}", KindOf(table), KindOf(model)));
    }
    // A lone object counts as a single row, so each of its members is required.
    if (model.IsObject()) return RowShape({&model, 1}).Require(table, 0);
    if (!model.IsArray()) return;
    if (table.Count() == 0 && model.Count() > 0) throw JsonException("it is empty");
    const RowShape shape({model.begin(), model.end()});
    for (int row = 0; row < table.Count(); ++row) shape.Require(table[row], row + 1);
}

}  // namespace framework
