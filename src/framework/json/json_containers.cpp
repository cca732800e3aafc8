/*
 * Looks up, changes and merges the members of JSON objects and the elements of JSON arrays. Both
 * kinds keep their items in the node's `children` vector; an object also has `positions`, which
 * maps a member name to its index in that vector, so the two must change together. Access by name
 * or by number first settles the kind of container, and array access by index then goes through
 * ElementAt for its range check. Merge walks two trees side by side: TryMerge descends where both
 * sides hold the same kind of container, and Set or Add takes over a copy of the rest.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/common/number_text.h"
#include "framework/json/json_node.h"

namespace framework {
namespace {

JToken& ElementAt(JNode& array, int position) {
    if (position < 0 || position >= std::ssize(array.children)) {
        throw JIndexOutOfRangeException(fmt::format(R"(Index {} out of array range! (count={},name="{}"))", position,
                                                    array.children.size(), array.name));
    }
    return array.children[position];
}

// False when the two are not containers of one kind, so that the source has to replace the target.
bool TryMerge(const JToken& target, const JToken& source) {
    if (target.Type() != source.Type()) return false;
    // The target is a token that operator[] returned by value, so the merge reaches the tree
    // through the node, not through the token.
    if (target.IsObject()) target.AsObject().Merge(source.AsObject());
    if (target.IsArray()) target.AsArray().Merge(source.AsArray());
    return target.IsObject() || target.IsArray();
}

}  // namespace

JToken JToken::operator[](std::string_view name) const {
    if (IsObject()) {
        const auto found = node->positions.find(name);
        if (found == node->positions.end()) return JNone(name);
        return node->children[found->second];
    }
    // An array takes its index as text too, which lets Get follow a path such as "cats.0.name".
    const std::optional<int> position = ParseInt(name);
    if (!IsArray() || !position) ThrowWrongKind("Get[string]");
    return ElementAt(*node, *position);
}

JToken JToken::operator[](int position) const {
    // Objects are not indexed by order: 0 looks up the member named "0", not the first member.
    if (IsObject()) return (*this)[std::to_string(position)];
    if (!IsArray()) ThrowWrongKind("Get[int]");
    return ElementAt(*node, position);
}

void JToken::Set(std::string_view name, const JToken& value) {
    if (IsObject()) {
        // emplace leaves an existing entry alone, so a known name keeps its position and just the
        // child there is replaced: setting "a" to 3 in {"a":1,"b":2} gives {"a":3,"b":2}.
        const auto [entry, isNew] = node->positions.emplace(name, node->children.size());
        // The const covers the token, not its node: the caller's value takes on the member's name.
        value.node->name = name;
        if (isNew) {
            node->children.push_back(value);
        } else {
            node->children[entry->second] = value;
        }
        return;
    }
    const std::optional<int> position = ParseInt(name);
    if (!IsArray() || !position) ThrowWrongKind("Set[string]");
    ElementAt(*node, *position) = value;
}

void JToken::Set(int position, const JToken& value) {
    if (IsObject()) return Set(std::to_string(position), value);
    if (!IsArray()) ThrowWrongKind("Set[int]");
    ElementAt(*node, position) = value;
}

std::span<const JToken> JToken::Children(std::string_view operation) const {
    if (!IsObject() && !IsArray()) ThrowWrongKind(operation);
    return node->children;
}

int JToken::Count() const {
    return static_cast<int>(Children("Count").size());
}
const JToken* JToken::begin() const {
    return Children("AsCollection").data();
}
const JToken* JToken::end() const {
    return begin() + Count();
}

JToken JToken::Get(std::string_view path) const {
    if (!GetCollection()) return JNone(path);
    JToken current = *this;
    while (true) {
        // For "a.b" the first piece is "a"; remove_prefix drops "a." and leaves "b", which is as
        // long as the path and so ends the loop. An empty path looks up the member with the empty
        // name.
        const std::string_view piece = path.substr(0, path.find('.'));
        if (!current.GetCollection()) return JNone(piece);
        current = current[piece];
        if (piece.size() == path.size()) return current;
        path.remove_prefix(piece.size() + 1);
    }
}

JCollection::JCollection(JNode contents) : JToken(std::move(contents)) {}

JObject::JObject() : JCollection(JNode{.type = JType::Object}) {}

JObject::JObject(std::initializer_list<std::pair<std::string_view, JToken>> members) : JObject() {
    for (const auto& [name, value] : members) Set(name, value);
}

void JObject::Remove(std::string_view name) {
    const auto found = node->positions.find(name);
    if (found == node->positions.end()) return;
    // Copied out first, because erasing the entry invalidates `found`.
    const std::size_t removed = found->second;
    node->positions.erase(found);
    node->children.erase(node->children.begin() + static_cast<std::ptrdiff_t>(removed));
    // The children behind the removed one have moved down by one. With a, b, c at 0, 1, 2,
    // removing b leaves a at 0 and takes c from 2 to 1.
    for (auto& [key, position] : node->positions) {
        if (position > removed) --position;
    }
}

void JObject::Clear() {
    node->positions.clear();
    node->children.clear();
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys(node->children.size());
    // The positions run from 0 to size - 1 without gaps, so each slot is filled once and the keys
    // come out in the order of the children.
    for (const auto& [key, position] : node->positions) keys[position] = key;
    return keys;
}

JObject& JObject::Merge(const JObject& other) {
    // Merging an object into itself would replace members of the very vector that the loop walks.
    if (node == other.node) return *this;
    for (const JToken& member : other) {
        // {"a":{"x":1},"b":2} merged with {"a":{"y":3},"b":[4]} gives {"a":{"x":1,"y":3},"b":[4]}.
        // A name that is new here yields a JNone, which TryMerge turns down, so Set adds it.
        if (!TryMerge((*this)[member.Name()], member)) Set(member.Name(), member.Copy());
    }
    return *this;
}

JArray::JArray() : JCollection(JNode{.type = JType::Array}) {}
JArray::JArray(std::initializer_list<JToken> items) : JCollection(JNode{.type = JType::Array, .children = items}) {}

std::optional<JToken> JArray::First() const {
    if (node->children.empty()) return std::nullopt;
    return node->children.front();
}

std::optional<JToken> JArray::Last() const {
    if (node->children.empty()) return std::nullopt;
    return node->children.back();
}

int JArray::IndexOf(const JToken& item) const {
    const JToken* found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void JArray::Insert(int position, const JToken& item) {
    // Count() itself is a valid position here and appends; RemoveAt has to refuse it.
    if (position < 0 || position > Count()) throw std::out_of_range(fmt::format("Cannot insert at {}", position));
    node->children.insert(node->children.begin() + position, item);
}

void JArray::RemoveAt(int position) {
    if (position < 0 || position >= Count()) throw std::out_of_range(fmt::format("Cannot remove at {}", position));
    node->children.erase(node->children.begin() + position);
}

bool JArray::Remove(const JToken& item) {
    const int position = IndexOf(item);
    if (position >= 0) RemoveAt(position);
    return position >= 0;
}

void JArray::Clear() {
    node->children.clear();
}

JArray& JArray::Merge(const JArray& other) {
    if (node == other.node) return *this;
    // Elements pair up by index: [1,2,3] merged with [5] gives [5,2,3], and what the other array
    // has beyond this one's end is appended.
    for (int i = 0; i < other.Count(); ++i) {
        if (i >= Count()) {
            Add(other[i].Copy());
        } else if (!TryMerge((*this)[i], other[i])) {
            Set(i, other[i].Copy());
        }
    }
    return *this;
}

}  // namespace framework
