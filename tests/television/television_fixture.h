// The whole game as the television edition, played with a remote control.
#pragma once

#include "engine/assets/assets.h"
#include "framework/json/json.h"
#include "framework/storage/cipher_util.h"
#include "framework/ui/focus/focus_manager.h"
#include "match3/screens/level_screen_fixture.h"

namespace support {

class TelevisionFixture : public match3::LevelScreenFixture {
protected:
    using Key = engine::Key;

    void BeforeEveryStart() override {
        using namespace framework;
        JObject config = JObject::OptParse(DESUtil::DefaultDecrypt(*Assets::ReadText("ClientConfig")));
        config.Set("TVMode", true);
        Assets::Mount({{"resources/ClientConfig.txt", DESUtil::DefaultEncrypt(config.ToString())}});
    }

    // With the pause that a thumb makes, in which a list has time to follow.
    void Push(Key key) {
        Press(key);
        Wait(0.2f);
    }
    static framework::FocusItem* Focused() { return framework::FocusManager::Ins().CurrentFocusItem(); }
    static std::string FocusedName() { return Focused() ? Focused()->GetObject()->Name() : ""; }
};

}  // namespace support
