#include "match3/page/prop_hint.h"

#include "engine/assets/type.h"
#include "match3/page/game_board.h"

namespace match3 {

void PropHint::Describe(Type<PropHint>& type) {
    type.Field("text", &PropHint::text);
    type.Handler("OnUIShowArgs", &PropHint::OnUIShowArgs);
}

void PropHint::OnUIShowArgs(const std::string& description) {
    Log::Info("{}args[0]====", description);
    text->SetText(description);
}

// A tutorial's step asks for the booster to be used, and covers the slot that would arm it again.
bool PropHint::OnBackKey() {
    if (!GameBoard::Ins()->IsHelpShown()) GameBoard::Ins()->HidePropMask();
    return true;
}

}  // namespace match3
