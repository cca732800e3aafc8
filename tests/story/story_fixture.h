// The game after its opening, with a way to swap the story for a small one of the test's own.
#pragma once

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "story/guide/guides.h"
#include "story/plot/plot_runner.h"
#include "story/plot/plot_service.h"
#include "support/game_fixture.h"

namespace story {

using client::Services;
using framework::JArray;
using framework::JObject;
using framework::JToken;

class StoryFixture : public support::GameFixture {
protected:
    static constexpr int LivingRoom = 102, Bedroom = 101;
    // The first plot of the real story that can be bought.
    static constexpr int Cobwebs = 102;

    // The current group is 1. Such a story has no texts, so the screen shows their keys.
    void UseStory(std::string_view plots, std::string_view steps) {
        for (const char* key : {":Plot_", ":Dialogue_", ":Aside_"}) AllowError(key);
        Services::Plot->Read(JToken::Parse(plots), JToken::Parse(steps));
    }
    // A story whose current group is plot 1, with these steps, and another that keeps the group open.
    void RunPlot(std::vector<JObject> steps) {
        for (JObject& step : steps) step.Set("BelongPlot", 1);
        UseStory(R"([{"Group": 0, "PlotId": 0}, {"Group": 1, "PlotId": 1, "InRoom": 102}, {"Group": 1, "PlotId": 2}])",
                 JArray(steps).ToString());
        Run(1);
    }
    static void Run(int plotId) { PlotRunner::NextAction(Services::Plot->GetPlot(plotId), 0, false); }
    static bool Completed(int plotId) { return Services::Plot->GetPlot(plotId).Completed(); }

    static JObject Step(PlotAction kind, std::string_view column, int value) {
        return {{"Action", kind}, {column, value}};
    }
    static JObject Line(int character, int side, int id) {
        return {{"Action", PlotAction::Dialogue},
                {"CharacterId", character},
                {"Side", side},
                {"DialogueId", id},
                {"Expression", 0}};
    }

    static int Stars() { return Services::Common->GetItemAmount(economy::ItemType::MovePoint); }
    static void GiveStars(int count) { Services::Common->ChangeItemAmount(economy::ItemType::MovePoint, count); }

    void Adopt(int catId) {
        Services::Cat->UnlockCat(catId);
        Wait(0.5f);
    }

    // As on coming back from a level.
    void ReturnFromPage() {
        framework::ModMenu::Ins()->Cover({"Plot/Block"}).BackThis();
        Wait(1);
    }
    static std::vector<std::string> StoryScreens() {
        std::vector<std::string> screens = playtest::OpenScreens();
        std::erase_if(screens, [](const std::string& screen) { return !screen.starts_with("Plot/"); });
        return screens;
    }
};

}  // namespace story
