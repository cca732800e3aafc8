/*
 * Shows an order and asks the player to confirm it. Show hands the order and callback to an
 * overlay, and they arrive in OnUIShowArgs. The Complete and Abandon handlers both close the
 * group, and the base class then sends the answer.
 */
#include "desktop/practice_store.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"

namespace desktop {

using namespace framework;

void PracticeStore::Describe(Type<PracticeStore>& type) {
    type.Field("nameText", &PracticeStore::nameText);
    type.Field("priceText", &PracticeStore::priceText);
    type.Handler("OnUIShowArgs", &PracticeStore::OnUIShowArgs);
    type.Handler("Complete", &PracticeStore::Complete);
    type.Handler("Abandon", &PracticeStore::Abandon);
}

void PracticeStore::Show(JObject order, SheetAnswer onAnswer) {
    ModTip::Ins()->Overlay({"UI/AlphaBg", "Desktop/PracticeStore"}, order, std::move(onAnswer));
}

void PracticeStore::OnUIShowArgs(const JObject& order, SheetAnswer onAnswer) {
    // Must be set while the sheet opens, because OnUIClose calls it without checking that it is
    // filled.
    answer = std::move(onAnswer);
    nameText->SetText(LocalizedUtil::TIfKey(order["name"].OptString()));
    priceText->SetText(LocalizedUtil::PriceText(order["cnPrice"].OptFloat(), order["usPrice"].OptFloat()));
}

}  // namespace desktop
