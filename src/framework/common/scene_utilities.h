// Odd jobs that a scene or an effect's template can carry.
#pragma once

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace framework {

class CommonPlayerSetting : public Component {
public:
    static void Describe(Type<CommonPlayerSetting>& type);

private:
    void OnCreate() override;

    int targetFrameRate = 60;
    bool neverSleep = true;
};

// Destroys its object after a while. Until then it shows `zhObj` in simplified Chinese and `enObj` otherwise.
class AutoDestroy : public Component {
public:
    static void Describe(Type<AutoDestroy>& type);

private:
    void OnStart() override;

    Ref<Object> enObj, zhObj;
    float delay = 5;
    bool ignoreTimeScale = false;
};

// For development: writes the frame rate along the bottom of its parent, which should fill the screen.
class ShowFPS : public Component {
public:
    static void Describe(Type<ShowFPS>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    float updateInterval = 0.1f;
    float fontSize = 16;
    int frames = 0;
    double countStart = 0;
};

}  // namespace framework
