// A house on the lane of the room picker.
#pragma once

#include "home/houses/house_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

class HouseItem : public Component {
public:
    using Click = std::function<void(HouseItem&)>;

    static void Describe(Type<HouseItem>& type);

    void SetHouse(const HouseInfo& house, Click click);
    int HouseId() const { return info->HouseId; }
    void SetSelect(bool select);

private:
    void OnClick() { clickEvent(*this); }
    // For the empty plot at the end of the lane.
    void OnEmptyClick();

    Ref<Image> selectImg, unSelectImg;
    std::vector<Ref<Text>> nameText;
    const HouseInfo* info = nullptr;
    Click clickEvent;
};

}  // namespace home
