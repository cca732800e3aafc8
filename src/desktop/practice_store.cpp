#include "desktop/practice_store.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/number_text.h"
#include "framework/text/localization.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"

namespace desktop {

using namespace framework;

namespace {

std::string PriceText(const JObject& order) {
    if (Localization::Language() == LanguageEnum::zh) return "￥" + NumberText(order["cnPrice"].OptFloat());
    return "$" + NumberText(order["usPrice"].OptFloat());
}

}  // namespace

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
    answer = std::move(onAnswer);
    // The built-in products are named by text keys; a server's are named in words.
    const std::string name = order["name"].OptString();
    nameText->SetText(LocalizedDict::Ins().Has(name) ? LocalizedUtil::T(name) : name);
    priceText->SetText(PriceText(order));
}

}  // namespace desktop
