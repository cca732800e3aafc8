/*
 * Keeps, for each kind of badge, a list of conditions and an event, shared by all badges through
 * PerRun. Refresh raises the event, and each subscribed badge then evaluates its conditions again.
 * AddCondition raises nothing, so a badge that is already shown needs a Refresh to notice a new
 * condition.
 */
#include "framework/ui/widgets/red_point.h"

#include "engine/assets/type.h"
#include "engine/core/per_run.h"

namespace framework {
namespace {

struct Source {
    bool IsWaiting() const {
        return std::ranges::any_of(conditions, [](const auto& condition) { return condition(); });
    }

    std::vector<std::function<bool()>> conditions;
    Event<> changed;
};

Source& SourceOf(RedPointType kind) {
    // The kind's value is the index and EnumNames gives the size, so a kind left out of EnumNames
    // can make at() throw.
    return PerRun<std::array<Source, EnumNames(RedPointType()).size()>>().at(static_cast<size_t>(kind));
}

std::vector<Source*> SourcesShownBy(RedPointType kind) {
    // The event record's screen lists the daily tasks beside the season pass.
    if (kind == RedPointType::EventRecord) return {&SourceOf(RedPointType::DailyTask), &SourceOf(kind)};
    return {&SourceOf(kind)};
}

}  // namespace

void UIRedPoint::Describe(Type<UIRedPoint>& type) {
    type.Field("redPointType", &UIRedPoint::redPointType);
}

void UIRedPoint::AddCondition(RedPointType kind, std::function<bool()> isWaiting) {
    SourceOf(kind).conditions.push_back(std::move(isWaiting));
}

void UIRedPoint::Refresh(RedPointType kind) {
    SourceOf(kind).changed();
}

void UIRedPoint::OnCreate() {
    for (Source* source : SourcesShownBy(redPointType)) source->changed.Add(this, &UIRedPoint::Show);
    Show();
}

void UIRedPoint::Show() {
    // A kind without conditions counts as not waiting, which hides the badge.
    GetObject()->SetActive(std::ranges::any_of(SourcesShownBy(redPointType), &Source::IsWaiting));
}

}  // namespace framework
