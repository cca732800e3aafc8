// Controls that are in one of two states.
#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace engine {
class Toggle;
}

namespace framework {

// Makes the Toggle on its object a tab among its siblings. The one that starts on is activated at its start.
class TabBtn : public Component {
public:
    static void Describe(Type<TabBtn>& type);

    // False does nothing: a tab only closes when another opens.
    void SetActive(bool active);
    bool IsActived() const { return isActived; }
    void OnToggleOn(bool isOn);

    // With `customArg`.
    Event<bool, std::string> onActiveChange;
    std::string customArg;

private:
    void OnCreate() override;
    void OnStart() override;
    Toggle& GetToggle() const;
    void Switch(bool active);
    void ShowFace(bool active);

    Ref<Object> activeNode, disactiveNode;
    std::vector<Ref<Object>> contents;
    bool isActived = false;
};

// Shows one of two objects by the Toggle on its own.
class SettingToggle : public Component {
public:
    static void Describe(Type<SettingToggle>& type);
    void Refresh();

private:
    void OnCreate() override;

    Ref<Object> onNode, offNode;
};

// Alternates the sprite of the object's Image, beginning with `enabledSprite`.
class SpriteSwapper : public Component {
public:
    static void Describe(Type<SpriteSwapper>& type);

    void SwapSprite();
    bool ShowsEnabled() const { return showsEnabled; }

private:
    Sprite enabledSprite, disabledSprite;
    bool showsEnabled = false;
};

}  // namespace framework
