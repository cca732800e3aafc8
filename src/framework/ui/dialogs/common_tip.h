// A line of text that floats up over everything and fades away.
#pragma once

#include "engine/tween/tween.h"
#include "framework/common/singleton.h"

namespace engine {
class Text;
}

namespace framework {

class CommonTip : public Singleton<CommonTip> {
public:
    static void Describe(Type<CommonTip>& type);

    // Takes a finished text, not a key, and replaces a tip that is still showing.
    static void Show(std::string text);
    static void Hide();

private:
    void Play(std::string text);
    void Reset();

    Ref<AlphaGroup> canvasGroup;
    Ref<Text> content;
    Sequence sequence;
};

}  // namespace framework
