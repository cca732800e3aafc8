// Picks records out of the lists that the services own.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace home {

// Pointers to the records that pass the test, in the list's order.
template <class List, class Test>
auto RecordsWhere(List& records, Test test) {
    std::vector<std::remove_reference_t<decltype(records.front())>*> found;
    for (auto& record : records) {
        if (std::invoke(test, record)) found.push_back(&record);
    }
    return found;
}

// The first record whose member has that value; null when there is none.
template <class List, class Member, class Value>
auto FindRecord(List& records, Member member, const Value& value) -> decltype(&records.front()) {
    for (auto& record : records) {
        if (std::invoke(member, record) == value) return &record;
    }
    return nullptr;
}

}  // namespace home
