/*
 * Fills one furniture slot with the picture of a variant, and turns a held press on it into a
 * dialog. A change of variant starts a fresh load, whose callback instantiates the picture under
 * this object and then clears out the other children, at once or when the grow tween ends. A press
 * runs apart from that: pointer down starts the clock, the update fills the room manager's arrow,
 * and a full arrow, a release or disabling ends it.
 */
#include "home/room/decorate_control.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "home/decorating/decorate_dialog.h"
#include "home/houses/room_info.h"
#include "home/room/press_arrow.h"
#include "home/room/room_manager.h"
#include "home/room/room_templates.h"

namespace home {
namespace {

constexpr float GrowSeconds = 0.5f, GrowOverOldSeconds = 0.3f;

}  // namespace

void DecorateControl::Describe(Type<DecorateControl>& type) {
    type.Base<IDecorateControl>();
    type.Field("decorateId", &DecorateControl::decorateId);
    type.Field("easeType", &DecorateControl::easeType);
    type.Field("destroyAfterChange", &DecorateControl::destroyAfterChange);
}

void DecorateControl::InitDecorate(RoomInfo& roomInfo, bool preview, bool async) {
    slot = &roomInfo.GetDecorate(decorateId);
    if (!preview) slot->SetController(this);
    ChangeUsing(slot->UsingIndex(), false, async);
}

void DecorateControl::ChangeUsing(int index, bool animated, bool async) {
    DestroyTip();
    loading = std::make_unique<Tracked>();
    const bool empties = index == FixedDecorate::NoVariant;
    // With destroyAfterChange the old picture stays as a backdrop while the new one loads and
    // grows. NoVariant empties the slot even then, since null matches no child.
    RemovePicturesBut(destroyAfterChange && !empties ? picture.Get() : nullptr);
    if (empties) return;
    LoadTemplate(fmt::format("Decorate/{}_{}", decorateId, index), async, loading.get(),
                 [this, animated](const Template& source) { ShowPicture(source, animated); });
}

void DecorateControl::ShowPicture(const Template& source, bool animated) {
    picture = source.Instantiate(GetObject());
    picture->SetLocalPosition({});
    if (!animated) return RemovePicturesBut(picture);

    tween::Scale(picture, 0, destroyAfterChange ? GrowOverOldSeconds : GrowSeconds)
        .From()
        .SetEase(easeType)
        .OnComplete(loading.get(), [this] { RemovePicturesBut(picture); });
}

void DecorateControl::RemovePicturesBut(const Object* kept) {
    // Walks a copy of the list, because DestroyNow takes children out of the real one during the
    // loop.
    for (Object* child : std::vector(GetObject()->Children())) {
        if (child != kept) child->DestroyNow();
    }
}

void DecorateControl::Celebrate() {
    if (!picture) return;
    Instantiate("UI/DecorateFx", picture)->SetLocalPosition(GetObject()->LocalRect().Center());
}

void DecorateControl::OnPointerDown(const PointerEvent& event) {
    pressedUnderDialog = DecorateDialog::Ins() != nullptr;
    if (pressedUnderDialog) return;
    pressTime = Time::Now();
    RoomManager::Ins()->pressArrow->SetPosition(event.world);
}

void DecorateControl::OnUpdate() {
    if (!pressTime) return;
    // With a wait of 0.8, a press held for 0.2 gives 0.25, and the dialog opens once the ratio
    // reaches 1.
    const float progress = static_cast<float>(Time::Now() - *pressTime) / PressWaitTime;
    RoomManager::Ins()->pressArrow->SetProgress(progress);
    if (progress < 1) return;
    EndPress();
    OpenDialog();
}

void DecorateControl::OnPointerUp(const PointerEvent&) {
    EndPress();
    // A press made while a dialog was open never started the arrow, so it acts on release instead.
    // After a full arrow the flag is false, and letting go does not open the dialog a second time.
    if (std::exchange(pressedUnderDialog, false)) OpenDialog();
}

void DecorateControl::EndPress() {
    if (std::exchange(pressTime, std::nullopt)) RoomManager::Ins()->pressArrow->HideArrow();
}

void DecorateControl::OpenDialog() {
    DecorateDialog::Show(&slot->Items.front());
}

}  // namespace home
