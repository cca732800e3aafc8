// A furniture slot in a room. It shows the variant in use, and holding it opens the decoration dialog at its kind.
#pragma once

#include <memory>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/tween/ease.h"
#include "home/room/decorate_tip.h"

namespace engine {
class Template;
}

namespace home {

class FixedDecorate;
class RoomInfo;

class DecorateControl : public IDecorateControl, public PointerHandler {
public:
    static constexpr float PressWaitTime = 0.8f;

    static void Describe(Type<DecorateControl>& type);

    // A preview shows the record's variant, but does not hear of its changes.
    void InitDecorate(RoomInfo& roomInfo, bool preview, bool async);
    int DecorateId() const { return decorateId; }
    void ChangeUsing(int index, bool animated, bool async);
    // Sparkles over the picture that has just come.
    void Celebrate();

private:
    void ShowPicture(const Template& source, bool animated);
    void RemovePicturesBut(const Object* kept);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override { EndPress(); }
    void EndPress();
    void OpenDialog();

    int decorateId = 0;
    Ease easeType = Ease::OutBack;
    // The old picture stays until the new one has grown over it.
    bool destroyAfterChange = false;

    FixedDecorate* slot = nullptr;
    Ref<Object> picture;
    // Owns the load that is under way, so that a newer change calls it off.
    std::unique_ptr<Tracked> loading;
    // Set while the arrow fills.
    std::optional<double> pressTime;
    bool pressedUnderDialog = false;
};

}  // namespace home
