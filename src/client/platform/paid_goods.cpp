/*
 * Keeps the outstanding goods as one JSON list under a single key, read afresh by each operation
 * on it. Take and Holds both try the removal on a list of their own, and only a complete success
 * in Take is saved, so a partial match leaves the store as it was.
 */
#include "client/platform/paid_goods.h"

#include "framework/common/utils.h"

namespace client {

using namespace framework;

namespace {

constexpr std::string_view Key = "PaidGoods";

JArray Stored() {
    return Utils::GetJson(Key).OptArray();
}

// Nothing when the list lacks one of the goods.
std::optional<JArray> Without(JArray list, const JArray& goods) {
    for (const JToken& entry : goods) {
        const auto* found =
            std::ranges::find_if(list, [&](const JToken& held) { return PaidGoods::IsSame(held, entry); });
        if (found == list.end()) return std::nullopt;
        // Removed at once, so that duplicates count: asking for [1,100] twice needs two such
        // entries in the list.
        list.RemoveAt(static_cast<int>(found - list.begin()));
    }
    return list;
}

}  // namespace

void PaidGoods::Add(const JArray& goods) {
    if (goods.Count() == 0) return;
    JArray list = Stored();
    for (const JToken& entry : goods) list.Add(entry.Copy());
    Utils::SaveJson(Key, list);
}

bool PaidGoods::Take(const JArray& goods) {
    const std::optional<JArray> rest = Without(Stored(), goods);
    if (rest) Utils::SaveJson(Key, *rest);
    return rest.has_value();
}

bool PaidGoods::Holds(const JArray& goods) {
    return Without(Stored(), goods).has_value();
}

JArray PaidGoods::TakeAll() {
    JArray list = Stored();
    // An empty list is not written again.
    if (list.Count() > 0) Utils::SaveJson(Key, JArray());
    return list;
}

bool PaidGoods::IsSame(const JToken& entry, const JToken& other) {
    return entry[0].AsInt() == other[0].AsInt() && entry[1].AsFloat() == other[1].AsFloat();
}

}  // namespace client
