// Shows the outfit that came out of the lucky draw's mystery box.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"
#include "home/cats/cat_decorate_info.h"

namespace engine {
class Image;
}

namespace home {

class GetCatDecorate : public UIBehaviour {
public:
    static void Describe(Type<GetCatDecorate>& type);

    static void Show(const CatDecorateInfo& info);

private:
    void OnUIShowArgs(const CatDecorateInfo* info);

    Ref<Image> icon;
};

}  // namespace home
