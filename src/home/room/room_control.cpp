/*
 * Builds a room from its record and carries out later changes to it. InitRoom sets up the mess and
 * the furniture, then, outside a preview, the movable layer and the mission tips. Cats,
 * decorations and litter go under that one layer, which is sorted again after each arrival. Maps
 * by id let later calls find the mess and the decorations that still stand.
 */
#include "home/room/room_control.h"

#include "engine/core/random.h"
#include "home/cat_figure/cat_action.h"
#include "home/cats/cat_service.h"
#include "home/decorating/decorate_plot.h"
#include "home/houses/house_service.h"
#include "home/progress/room_progress.h"
#include "home/room/cat_shit_item.h"
#include "home/room/decorate_control.h"
#include "home/room/decorate_tip.h"
#include "home/room/free_decorate_control.h"
#include "home/room/free_decorate_order.h"
#include "home/room/poor_decorate_control.h"
#include "home/room/room_templates.h"
#include "story/plot/plot_runner.h"
#include "story/plot/plot_service.h"

namespace home {
namespace {

// How long new furniture has the screen to itself.
constexpr float AdmireSeconds = 1;

}  // namespace

void RoomControl::InitRoom(RoomInfo& roomInfo, bool preview, bool async) {
    info = &roomInfo;
    for (PoorDecorateControl* poor : GetObject()->GetAllInChildren<PoorDecorateControl>()) {
        // Mess that was already cleaned destroys itself and returns false, so it never enters the
        // map.
        if (poor->InitDecorate(roomInfo)) poorDecorates[poor->PoorId()] = poor;
    }
    for (DecorateControl* slot : GetObject()->GetAllInChildren<DecorateControl>()) {
        slot->InitDecorate(roomInfo, preview, async);
    }
    // A preview has no movable layer: movableOrder stays null, and the methods that use it must
    // not be called.
    if (preview) return;
    FillMovableLayer();
    // Comes last, because it looks up the controllers that the slots have registered and the mess
    // collected in the map above.
    CheckDecorateTip();
}

void RoomControl::FillMovableLayer() {
    movableOrder = Object::Create("movableParent", GetObject())->Add<FreeDecorateOrder>();
    for (FreeDecorate* decorate : Services::House->GetFreeDecorates(info->RoomId)) AddFreeDecorate(*decorate, true);
    for (CatInfo* cat : Services::Cat->GetCats(info->RoomId)) LoadCat(*cat, true);
    for (const ShitInfo& heap : Services::Cat->CatShit()) AddCatShit(heap);
}

Object* RoomControl::OrderTrans() const {
    return movableOrder->GetObject();
}

CatAction* RoomControl::ACat() const {
    return OrderTrans()->GetInChildren<CatAction>();
}

// Each newcomer is sorted in at once: until then it would lie under the rug.
void RoomControl::LoadCat(CatInfo& cat, bool async) {
    // The callback holds the cat's record by reference, so the record must outlive the load.
    LoadTemplate(fmt::format("Cat/Cat_{}", cat.CatId), async, this, [this, &cat](const Template& source) {
        source.Instantiate(OrderTrans())->Add<CatAction>()->SetCatInfo(cat);
        movableOrder->SetTransformOrder();
    });
}

void RoomControl::AddCatShit(const ShitInfo& heap) {
    Instantiate("CatShit", OrderTrans())->Get<CatShitItem>()->Init(heap);
    movableOrder->SetTransformOrder();
}

void RoomControl::AddFreeDecorate(FreeDecorate& decorate, bool async) {
    const int id = decorate.DecorateId();
    LoadTemplate(fmt::format("FreeDecorate/{}", id), async, this, [this, id, &decorate](const Template& source) {
        // While it was loading it may have been put away, or put away and taken out again.
        if (decorate.InRoom() != info->RoomId || freeDecorates.contains(id)) return;
        auto* control = source.Instantiate(OrderTrans())->Get<FreeDecorateControl>();
        // Must precede the sort: it sets the position that is sorted by and adds the OrderRecord,
        // without which the decoration would be passed over.
        control->InitDecorate(decorate);
        freeDecorates[id] = control;
        movableOrder->SetTransformOrder();
    });
}

void RoomControl::RemoveFreeDecorate(int id) {
    // Taking the entry out first frees the id, so the same decoration can be added again. An
    // unknown id does nothing.
    if (const auto entry = freeDecorates.extract(id)) entry.mapped()->GetObject()->Destroy();
}

FreeDecorateControl* RoomControl::RandomFreeDecorate() const {
    if (freeDecorates.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with 3 decorations the steps are 0 to 2, and 3
    // would reach end().
    return std::next(freeDecorates.begin(), Random::Range(0, static_cast<int>(freeDecorates.size())))->second;
}

FreeDecorateControl* RoomControl::FreeDecorateOf(int id) const {
    const auto found = freeDecorates.find(id);
    return found == freeDecorates.end() ? nullptr : found->second.Get();
}

void RoomControl::CleaPoorDecorate(int poorId, const Action& onDone) {
    // Recorded whether or not the mess stands here, and before the animation, so a room built in
    // the meantime already leaves it out. `onDone` is passed on in both branches.
    info->AddCleaned(poorId);
    if (const auto entry = poorDecorates.extract(poorId)) {
        entry.mapped()->Clean(onDone);
    } else {
        onDone();
    }
}

void RoomControl::DecorateRoom(int decorateId, int variant, const Action& onDone) {
    const Action showProgress = [onDone] { RoomProgress::Show(Services::House->CurrentRoom(), onDone); };
    FixedDecorate& slot = info->GetDecorate(decorateId);
    // The player's choice takes its own route, and the same progress step follows it.
    if (variant == FixedDecorate::NoVariant) return DecoratePlot::Show(slot, showProgress);

    slot.Unlock(variant, true);
    slot.ChangeUsing(variant, false);
    // Needs the controller that InitDecorate registers outside a preview. It follows the change
    // because the sparkles are attached to the picture, and without one nothing is shown.
    slot.DecorateControl()->Celebrate();
    story::PlotRunner::ShowBlock(showProgress, AdmireSeconds);
}

void RoomControl::CheckDecorateTip() {
    for (const story::PlotStepData* step : Services::Plot->CheckDecorateTip(info->RoomId)) {
        IDecorateControl* target = nullptr;
        if (step->Action == story::PlotAction::Decorate) {
            // The step's id is read by its action: a furniture slot for Decorate, otherwise a
            // piece of mess. Mess that is gone from the map leaves the target null and gets no
            // tip.
            target = info->GetDecorate(step->ID()).DecorateControl();
        } else if (const auto poor = poorDecorates.find(step->ID()); poor != poorDecorates.end()) {
            target = poor->second;
        }
        if (target) Instantiate("UI/DecorateTip", GetObject())->Get<DecorateTip>()->SetDecorate(*target);
    }
}

}  // namespace home
