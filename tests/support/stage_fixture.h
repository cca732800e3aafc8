// The framework's stage, in English, with no game on it.
#pragma once

#include "engine/assets/type.h"
#include "framework/framework_types.h"
#include "framework/text/localization.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/engine_fixture.h"

namespace support {

class StageFixture : public EngineFixture {
protected:
    StageFixture() {
        framework::RegisterTypes();
        framework::Localization::Use(framework::LanguageEnum::en);
        stage = engine::Instantiate("Scenes/Stage");
        RunFrames();
    }

    // Makes a template written in the test, on the menu stack's layer but outside its pages.
    static engine::Object* Place(std::string xml) {
        return Make(std::move(xml), framework::ModMenu::Ins()->GetObject());
    }

    static engine::Vec2 Where(const engine::Object* object) { return object->Position() * engine::DesignPixelsPerUnit; }
    void TapOn(std::string_view name) { Tap(Where(stage->Find(name))); }

    engine::Ref<engine::Object> stage;
};

}  // namespace support
