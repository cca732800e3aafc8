// A room's card in the room picker, with a live picture of the room and the cats that are in it.
#pragma once

#include "home/houses/room_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

class CatIcon : public Component {
public:
    static void Describe(Type<CatIcon>& type);

    void SetCat(int catId);

private:
    Ref<Image> icon;
};

class RoomItem : public Component {
public:
    static void Describe(Type<RoomItem>& type);

    void SetRoom(RoomInfo& room, int index);

private:
    void SlideIn(int index);
    void OnClick();

    Ref<Object> content, lockObj, completeLabel, roomParent, iconParent;
    Ref<Text> nameText, progressText;
    Ref<CatIcon> iconTemplate;
    RoomInfo* info = nullptr;
};

}  // namespace home
