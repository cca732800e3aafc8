/*
 * Gives features shared access to saved JSON, data tables, random draws and two animations. Save
 * slots go through EncryptedPrefs, with parsing as the test of whether the text is usable. Tables
 * go through UResources with a callback from ReadTable that parses, checks downloads against
 * TableRules and only then hands the table on. GradientNumber returns a tween tied to its label,
 * while MoveToTarget is a routine that moves an object step by step.
 */
#include "framework/common/utils.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "framework/resources/resources.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/tables/table_rules.h"

namespace framework {

JToken Utils::GetJson(std::string_view key) {
    JToken slot;
    // The callback's result tells GetChecked whether the text could be parsed. Only JSON errors
    // count as damage; other exceptions pass through.
    EncryptedPrefs::GetChecked(key, [&](std::string_view text) {
        try {
            slot = JToken::Parse(text);
            return true;
        } catch (const JsonException&) {
            return false;
        }
    });
    // An explicit null also gives the empty object. The result is detached from the slot, so
    // changes to it are kept only when SaveJson is called.
    return slot.IsValid() ? slot : JObject();
}

void Utils::SaveJson(std::string_view key, const JToken& token) {
    EncryptedPrefs::SetString(key, token.ToString());
}

std::string Utils::InfoKey(const IInfo& info) {
    // A record of type "UI.RoomInfo" with id 3 is stored under "UI.RoomInfo_3". A different format
    // would no longer find existing slots.
    return fmt::format("{}_{}", info.InfoType(), info.InfoId());
}

JToken Utils::GetLocalJson(std::string_view key) {
    JToken table;
    ReadTable(key, [&](const JToken& read) { table = read; });
    return table;
}

// `read` may run twice, first on a download and then on the built-in table, so it must discard
// what it gathered before, as GetKeyedRows does by clearing its rows. The parse callback signals
// failure by throwing and never returns false.
void Utils::ReadTable(std::string_view key, const std::function<void(const JToken&)>& read) {
    const auto parse = [&](std::string_view text) {
        JToken table = JToken::Parse(text);
        // A download is taken only when it means what its service will read it as; the built-in table was checked
        // against the same rules when the game was built.
        if (ResManager::Ins().IsDownloaded(key)) {
            // A downloaded table for which no rules exist is refused, so a new table that can be
            // downloaded needs its rules as well.
            const TableRules* rules = TableRules::Find(key);
            if (!rules) throw ContentError("no rules say what its rows must hold");
            RequireRules(*rules, table);
        }
        read(table);
        return true;
    };
    if (!UResources::ReadText(key, parse)) throw ContentError(fmt::format("There is no table \"{}\"", key));
}

const Template* Utils::GetCatObj(int catId) {
    return UResources::Load<Template>(fmt::format("Cat/Cat_{}", catId));
}
const Template* Utils::GetItemObj(int itemType) {
    return UResources::Load<Template>(fmt::format("Item/Item_{}", itemType));
}

// The argument's type picks the overload: GetRandom(1) draws at one percent, while GetRandom(1.0f)
// takes 1 as a probability. A double such as 0.5 converts to either and does not compile.
bool Utils::GetRandom(float p) {
    return Random::Value() < p;
}
bool Utils::GetRandom(int percent) {
    return Random::Range(0, 100) < percent;
}

bool Utils::IfTouchUI() {
    return Input::IsPointerOverInterface();
}

Tween Utils::GradientNumber(Text* label, int start, int end, float duration, std::function<std::string(int)> format) {
    // Text that ParseInt cannot read makes the count start from 0. Since -1 is the marker, a count
    // cannot be made to start at -1 itself.
    if (start == ShownNumber) start = ParseInt(label->GetText()).value_or(0);
    // Two counts on one label would overwrite each other's text. This ends any other tween tied to
    // the label too.
    tween::KillAll(label);
    // The tween runs from 0 to 1, because a float cannot hold every large count exactly.
    return tween::Value(label, 0, 1, duration, [=, format = std::move(format)](float progress) {
        // Interpolates in double, then rounds before truncating: from 0 to 10 at progress 0.26
        // gives 2.6 and shows 3.
        const int number = Truncate(std::round(Lerp<double>(start, end, progress)));
        label->SetText(format ? format(number) : std::to_string(number));
    });
}

Routine Utils::MoveToTarget(Ref<Object> item, Vec2 target, float speed) {
    constexpr float Span = 0.4f;
    constexpr Vec2 Swerve{3, 2};
    const Vec2 start = item->Position();
    // The middle point is scattered around the start, not around the halfway point: up to 3 to
    // either side and up to 2 up or down. Both curves pass it at 0.2 and reach the target at 0.4.
    const Vec2 middle = start + Vec2{Random::Range(-Swerve.x, Swerve.x), Random::Range(-Swerve.y, Swerve.y)};
    const Curve x{{{0, start.x}, {Span / 2, middle.x}, {Span, target.x}}};
    const Curve y{{{0, start.y}, {Span / 2, middle.y}, {Span, target.y}}};

    const double startTime = Time::Now();
    // Progress is measured from the start time each round, so errors do not add up. A larger
    // `speed` makes the flight longer: 2 takes 0.8 seconds. It has to be positive, since a
    // negative value would keep t below Span. The item is tested again after every wait because
    // something else may have destroyed it.
    for (float t = 0; item && t < Span; t = static_cast<float>(Time::Now() - startTime) / speed) {
        item->SetPosition({x.Evaluate(t), y.Evaluate(t)});
        co_await NextFixedStep();
    }
    if (item) item->Destroy();
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        // References whose object is gone are skipped, so lists may hold stale entries.
        if (object) object->SetActive(active);
    }
}

}  // namespace framework
