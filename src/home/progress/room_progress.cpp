/*
 * Animates the progress bar and gives the gifts that the room has reached, one box at a time.
 * SetPlotProgress fills the bar; at its end the highest gift reached is given if it is still due,
 * and then Continue works through the lower ones. Each box leads back to Continue through its
 * follow-up, until nothing is due and onFinished runs. When SetPlotProgress is called directly, as
 * a part of another dialog, onFinished is empty and nothing closes.
 */
#include "home/progress/room_progress.h"

#include "economy/rewards/item_icon.h"
#include "economy/rewards/show_box_dialog.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "framework/common/timer.h"
#include "framework/text/composite_format.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/houses/house_service.h"

namespace home {
namespace {

// In single precision, like the progress itself, so that exactly a third of the furniture is enough.
constexpr std::array<float, RoomInfo::GiftCount> GiftMarks{1.0f / 3, 2.0f / 3, 1};
constexpr int LastGift = RoomInfo::GiftCount - 1;
constexpr float FillSeconds = 1, BoxDelay = 0.5f;

// The highest gift that the room has reached; -1 before the first.
int ReachedGift(const RoomInfo& room) {
    // The marks ascend, so the number passed, less one, is the index of the highest. With 4 of 6
    // variants owned two marks are passed, which gives 1.
    return static_cast<int>(std::ranges::count_if(GiftMarks, [&](float mark) { return room.Progress() >= mark; })) - 1;
}

}  // namespace

void ProgressGift::Describe(Type<ProgressGift>& type) {
    type.Field("itemIcon", &ProgressGift::itemIcon);
}

void ProgressGift::SetInfo(const economy::Item& item) {
    itemIcon->SetItem(item);
}

void RoomProgress::Describe(Type<RoomProgress>& type) {
    type.Field("bar", &RoomProgress::bar);
    type.Field("percentText", &RoomProgress::percentText);
    type.Field("previews", &RoomProgress::previews);
    type.Field("gifts", &RoomProgress::gifts);
    type.Handler("OnUIShowArgs", &RoomProgress::OnUIShowArgs);
    type.Handler("OnLookBoxClick", &RoomProgress::OnLookBoxClick);
}

void RoomProgress::Show(RoomInfo& room, Action action) {
    ModTip::Ins()->Overlay({"UI/RoomProgress"}, &room, std::move(action));
}

void RoomProgress::OnUIShowArgs(RoomInfo* ofRoom, Action action) {
    // The group and the action are held by value, so the action can still run once the screen has
    // gone back.
    onFinished = [group = OwnGroup(), action = std::move(action)] {
        group.BackThis();
        if (action) action();
    };
    SetPlotProgress(*ofRoom);
}

void RoomProgress::SetPlotProgress(RoomInfo& ofRoom) {
    room = &ofRoom;
    // Once the last gift is sent or taken there is no new piece to show, so the bar starts at its
    // final value.
    const float from = room->IsGiftReward(LastGift) ? room->Progress() : room->LastProgress();
    Refresh(from);

    const auto fillTo = [this](float value) {
        bar->SetValue(value);
        ShowPercent();
    };
    // An earlier fill would otherwise go on moving the bar and could give a gift at its own end.
    filling.Kill();
    filling = tween::Value(this, from, room->Progress(), FillSeconds, fillTo).SetRealTime().OnComplete(this, [this] {
        const int reached = ReachedGift(*room);
        if (reached >= 0 && !Services::House->IsRoomGetReward(reached, *room)) return GetReward(reached);
        Continue();
    });
}

void RoomProgress::Refresh(float value) {
    bar->SetValue(value);
    ShowPercent();
    for (int i = 0; i < RoomInfo::GiftCount; ++i) {
        previews.at(i)->SetActive(i == ReachedGift(*room));
        gifts.at(i)->SetInfo(room->PlotFinishRewads.at(i));
        // A gift leaves the bar as soon as it is Sent, before its box has been opened.
        gifts.at(i)->GetObject()->SetActive(!room->IsGiftReward(i));
    }
}

void RoomProgress::ShowPercent() {
    percentText->SetText(CompositeFormat("{0:P0}", std::array{FormatArg(bar->Value())}));
}

// The gift counts as given from now on, so its box must open even if the dialog is closed in the meantime.
void RoomProgress::GetReward(int index) {
    room->SendGift(index);
    // The index and the room are captured by themselves, so paying the gift uses nothing of this
    // dialog. Just the step back to Continue is bound to it.
    const Action followUp = [index, ofRoom = room, goOn = Bind(this, [this] { Continue(); })] {
        Services::House->GetReward(index, *ofRoom);
        goOn();
    };
    const economy::Item gift = room->PlotFinishRewads.at(index);
    Timer::Schedule([gift, followUp] { economy::ShowBoxDialog::Show({gift}, followUp); }, BoxDelay);
}

void RoomProgress::Continue() {
    Refresh(room->Progress());
    // The reached gift itself is left out, as the end of the fill has dealt with it. If a room
    // jumps to 70% with nothing given, gift 1 comes first, then gift 0, and the next pass
    // finishes.
    for (int skipped = 0; skipped < ReachedGift(*room); ++skipped) {
        if (!Services::House->IsRoomGetReward(skipped, *room)) return GetReward(skipped);
    }
    // The member is emptied before the call, so the action runs once, and closing the screen
    // cannot destroy the function while it runs.
    if (onFinished) std::exchange(onFinished, {})();
}

void RoomProgress::OnLookBoxClick(int index) {
    previews.at(index)->SetActive(std::exchange(nextLookShows, !nextLookShows));
}

}  // namespace home
