// A heap of litter on the floor. Clearing it pays a few coins.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "home/cats/shit_info.h"

namespace home {

class CatShitItem : public Component, public PointerHandler {
public:
    static void Describe(Type<CatShitItem>& type);

    void Init(const ShitInfo& heap);

private:
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Object> spriteTrans;
    ShitInfo info{};
};

}  // namespace home
