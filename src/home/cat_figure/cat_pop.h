// The bubble over a cat: its worst need, which leads to the care screen, or the visiting friend's gift.
#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "home/uses_game.h"

namespace engine {
class Image;
}

namespace home {

class CatInfo;

enum class CatPopType { Need, Letter, Coins };

class CatPop : public Component {
public:
    static void Describe(Type<CatPop>& type);

    // The bubble for the visiting friend's gift, while there is one to take.
    static std::optional<CatPopType> WaitingGift();

    void SetCat(CatInfo& ofCat, bool autoDestroy, int order, CatPopType ofType);
    // A need that the player cannot see to yet.
    bool IsStuck() const;
    void Refresh();
    void OnClick();

private:
    void OnLateUpdate() override;
    void OpenCare();
    void TakeGift();

    Ref<Object> bg;
    Ref<Image> icon;
    CatInfo* cat = nullptr;
    CatPopType popType = CatPopType::Need;
};

}  // namespace home
