// Small operations that every feature uses: save slots, data tables, random draws and two stock animations.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/assets/value.h"
#include "engine/scene/object.h"
#include "framework/common/number_text.h"
#include "framework/json/json.h"

namespace engine {
class Template;
class Text;
class Tween;
}  // namespace engine

namespace framework {

// A record that has a save slot of its own.
class IInfo {
public:
    virtual ~IInfo() = default;
    // Part of the slot's key, so it can never change: "UI.RoomInfo".
    virtual std::string_view InfoType() const = 0;
    virtual int InfoId() const = 0;
    virtual void SaveInfo() = 0;
};

class Utils {
public:
    // A slot that was never written, or is damaged, gives a new empty object.
    static JToken GetJson(std::string_view key);
    static void SaveJson(std::string_view key, const JToken& token);
    static std::string InfoKey(const IInfo& info);
    static JToken GetInfoJson(const IInfo& info) { return GetJson(InfoKey(info)); }
    static void SaveInfoJson(const IInfo& info, const JToken& token) { SaveJson(InfoKey(info), token); }
    // A data table. Throws when it is missing or malformed.
    static JToken GetLocalJson(std::string_view key);
    // Hands the data table to `read`, which throws when it cannot make its records of it; a download that it cannot
    // read gives way to the built-in table, which it is then handed. Throws when neither will do.
    static void ReadTable(std::string_view key, const std::function<void(const JToken&)>& read);
    // A data table's rows by their key, which is an id or an enumeration. Throws when two rows have the same key.
    template <class Row, class Key>
    static std::map<Key, Row> GetKeyedRows(std::string_view table, Key Row::*key) {
        std::map<Key, Row> rows;
        ReadTable(table, [&](const JToken& json) {
            rows.clear();
            for (const JToken& each : json) {
                const Row row(each);
                if (!rows.emplace(row.*key, row).second) {
                    throw engine::ContentError(fmt::format("{} lists {} twice", table, static_cast<int>(row.*key)));
                }
            }
        });
        return rows;
    }

    static const Template* GetCatObj(int catId);
    static const Template* GetItemObj(int itemType);

    // True with that probability, or that many times in a hundred.
    static bool GetRandom(float p);
    static bool GetRandom(int percent);

    static bool IfTouchUI();

    // `Str2Arr("1,2,3", ParseInt)`. Throws at a part, even an empty one, that `parse` makes nothing of.
    template <class Parse>
    static auto Str2Arr(std::string_view text, Parse parse, char separator = ',') {
        std::vector<typename std::invoke_result_t<Parse&, std::string_view>::value_type> values;
        for (const std::string_view part : Split(text, separator)) {
            auto value = parse(part);
            if (!value) throw std::invalid_argument("Cannot read the list \"" + std::string(text) + '"');
            values.push_back(*std::move(value));
        }
        return values;
    }

    // As `start` of GradientNumber: the number that the label shows now.
    static constexpr int ShownNumber = -1;
    // Counts the label up or down, taking over from a count that is still running.
    static Tween GradientNumber(Text* label, int start, int end, float duration,
                                std::function<std::string(int)> format = {});

    // Flies the object along a random arc for 0.4 × `speed` seconds, and destroys it at the target.
    static Routine MoveToTarget(Ref<Object> item, Vec2 target, float speed);
};

inline void SetLocalPositionX(Object* object, float x) {
    object->SetLocalPosition({x, object->LocalPosition().y});
}
inline void SetLocalScaleX(Object* object, float x) {
    object->SetLocalScale({x, object->LocalScale().y});
}

// Shows or hides each of the objects.
void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace framework
