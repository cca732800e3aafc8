// Components with which a template follows the player's language. Each acts once, when its object is created.
#pragma once

#include "engine/scene/object.h"
#include "framework/text/localization.h"

namespace framework {

// Puts the key's text on the object's Text.
class TextHelper : public Component {
public:
    static void Describe(Type<TextHelper>& type);

    // For laying a screen out: takes the text away, and puts the author's own wording into an empty one.
    void DebugClean();
    void DebugRecover();

    TextKey key;
    std::string originStringValue;

private:
    void OnCreate() override;
};

// Shows (or, without `show`, hides) its targets in those languages alone. Without targets it acts on its own object.
class ShowByLang : public Component {
public:
    static void Describe(Type<ShowByLang>& type);

private:
    void OnCreate() override;

    std::vector<LanguageEnum> langs;
    bool show = false;
    std::vector<Ref<Object>> targets;
};

// Lets the object's Text shrink as far as it must in one language.
class BestFitInLang : public Component {
public:
    static void Describe(Type<BestFitInLang>& type);

private:
    void OnCreate() override;

    LanguageEnum lang = LanguageEnum::en;
};

// Gives the object's Image the language's own version of a sprite.
class ImageSpriteReassign : public Component {
public:
    static void Describe(Type<ImageSpriteReassign>& type);

private:
    void OnCreate() override;

    std::string atlasPath, spriteName;
    bool autoResize = false;
};

}  // namespace framework
