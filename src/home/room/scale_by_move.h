// Makes its object smaller the further back it stands on the floor.
#pragma once

#include "engine/scene/component.h"
#include "home/uses_game.h"

namespace home {

class ScaleByMove : public Component {
public:
    // The scales at the back and at the front of the floor.
    void Init(float backScale, float frontScale);
    void SetScale();
    // While set, the scale is worked out every frame.
    void CheckScale(bool check) { checkScale = check; }
    // 1 faces right and -1 left.
    void SetDirection(int sign);
    int Direction() const { return direction; }

private:
    void OnUpdate() override;

    float minScale = 1, maxScale = 1;
    int direction = 1;
    bool checkScale = false;
};

}  // namespace home
