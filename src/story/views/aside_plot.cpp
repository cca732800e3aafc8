/*
 * Lays one narrated line over a dimmed background and holds the story until a tap. Show hands the
 * step and its continuation to the UI stack, OnUIShowArgs receives them, and OnTap closes the
 * overlay and continues.
 */
#include "story/views/aside_plot.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/ui/stack/ui_mod.h"
#include "story/plot/plot_actions.h"

namespace story {

using namespace framework;

void AsidePlot::Describe(Type<AsidePlot>& type) {
    type.Field("contentText", &AsidePlot::contentText);
    type.Handler("OnUIShowArgs", &AsidePlot::OnUIShowArgs);
    type.Handler("OnTap", &AsidePlot::OnTap);
}

void AsidePlot::Show(const AsideAction& step, Action next) {
    ModPlot::Ins()->Overlay({"UI/AlphaBg", "Plot/AsidePlot"}, &step, std::move(next));
}

void AsidePlot::OnUIShowArgs(const AsideAction* step, Action next) {
    nextAction = std::move(next);
    contentText->SetText(step->Content());
    // The template's AutoDoText types it in from the next frame on.
    contentText->SetVisibleCount(0);
}

void AsidePlot::OnTap() {
    CloseOwnGroup();
    // Emptying the member first means that a second tap finds nothing to run.
    if (const Action next = std::exchange(nextAction, {})) next();
}

}  // namespace story
