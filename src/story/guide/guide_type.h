// The guides. Tables hold their numbers, and their step templates are named after them.
#pragma once

#include <array>

#include "engine/assets/value.h"

namespace story {

enum class GuideType {
    None = -1,
    // Started by plots.
    ObtainMovePoint,
    ObtainMovePoint2,
    ObtainToy,
    ObtainSoft,
    UnlockRoom,
    GameOrigin,
    // Started by screens.
    CatTrain,
    CatCard,
    TaskGuide,
    RoomGuide,
};

// Every guide, in the order of its number.
constexpr auto EnumNames(GuideType) {
    using enum GuideType;
    return std::to_array<engine::EnumName<GuideType>>({
        {"ObtainMovePoint", ObtainMovePoint},
        {"ObtainMovePoint2", ObtainMovePoint2},
        {"ObtainToy", ObtainToy},
        {"ObtainSoft", ObtainSoft},
        {"UnlockRoom", UnlockRoom},
        {"GameOrigin", GameOrigin},
        {"CatTrain", CatTrain},
        {"CatCard", CatCard},
        {"TaskGuide", TaskGuide},
        {"RoomGuide", RoomGuide},
    });
}

}  // namespace story
