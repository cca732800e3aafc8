// Goods that are paid for but not yet in the player's hands. The platform names each payment only once, so its goods
// are stored the moment they are known, and taken out in the frame that credits them.
#pragma once

#include "framework/json/json.h"

namespace client {

class PaidGoods {
public:
    static void Add(const framework::JArray& goods);
    // All or nothing: false when an entry is not there.
    static bool Take(const framework::JArray& goods);
    static bool Holds(const framework::JArray& goods);
    static framework::JArray TakeAll();

    // By value, so that an amount of 1 equals one of 1.0.
    static bool IsSame(const framework::JToken& entry, const framework::JToken& other);
};

}  // namespace client
