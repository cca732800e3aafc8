/*
 * Mirrors the pot's collectable state in a light and an animator, following the service's event.
 */
#include "economy/pot/saving_pot_btn.h"

#include "client/core/services.h"
#include "economy/pot/saving_pot_service.h"
#include "engine/animation/animator.h"
#include "engine/assets/type.h"

namespace economy {

using namespace engine;
using client::Services;

void SavingPotBtn::Describe(Type<SavingPotBtn>& type) {
    type.Field("lightObj", &SavingPotBtn::lightObj);
    type.Field("animator", &SavingPotBtn::animator);
}

void SavingPotBtn::OnCreate() {
    Services::SavingPot->OnStateChange.Add(this, &SavingPotBtn::OnStateChange);
    // The event reports only later changes, so the present state is applied by hand.
    OnStateChange(Services::SavingPot->IsCollectable());
}

void SavingPotBtn::OnStateChange(bool collectable) {
    lightObj->SetActive(collectable);
    animator->SetEnabled(collectable);
    // A disabled animator stops wherever it was, so the tilt is put straight.
    if (!collectable) animator->GetObject()->SetLocalAngle(0);
}

}  // namespace economy
