/*
 * Lends out effect objects by template path and takes them back when they end. Spawn prefers a
 * hidden object from the pool over a new one, and PooledEffect hides its object when the effect is
 * over, which is all it takes to make it free again. The pools and the off switch belong to the
 * current run.
 */
#include "engine/animation/effect_pool.h"

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct Pools {
    StringMap<std::vector<Ref<Object>>> byPath;
    bool isOff = false;
};

}  // namespace

Object* EffectPool::Spawn(std::string_view templatePath, Vec2 position) {
    if (PerRun<Pools>().isOff) return nullptr;
    std::vector<Ref<Object>>& pool = PerRun<Pools>().byPath[std::string(templatePath)];
    // Destroyed objects must go first, both to keep the loop off them and to stop them counting
    // towards the limit.
    std::erase_if(pool, [](const Ref<Object>& effect) { return !effect || effect->IsMarkedForDestruction(); });

    for (Object* effect : pool) {
        if (effect->IsActiveSelf()) continue;
        effect->SetParent(nullptr);
        effect->SetPosition(position);
        // Shown last, so that whatever starts on enabling starts at the new place.
        effect->SetActive(true);
        return effect;
    }
    // All that are left here are showing, so at 96 of a kind the request is dropped.
    if (pool.size() >= MostOfOneKind) return nullptr;

    const Template* source = Assets::FindTemplate(templatePath);
    if (!source) {
        Log::Error("There is no effect \"{}\"", templatePath);
        return nullptr;
    }
    Object* effect = source->Instantiate(nullptr, [&](Object* root) { root->SetPosition(position); });
    if (!effect->Get<Canvas>()) effect->Add<Canvas>()->layer = SortingLayer::Effect;
    effect->GetOrAdd<PooledEffect>();
    pool.emplace_back(effect);
    return effect;
}

void EffectPool::TurnOff() {
    PerRun<Pools>().isOff = true;
}

void PooledEffect::Describe(Type<PooledEffect>& type) {
    type.Field("lifetime", &PooledEffect::lifetime);
}

void PooledEffect::OnCreate() {
    const Object* object = GetObject();
    // Hidden parts are collected too, as an animation may show them later.
    std::ranges::copy(object->GetAllInChildren<Particles>(Search::IncludeInactive), std::back_inserter(emitters));
    std::ranges::copy(object->GetAllInChildren<Animator>(Search::IncludeInactive), std::back_inserter(animators));
    // Kept for OnDisable, since an animator may leave the root scaled or turned.
    restScale = object->LocalScale();
    restAngle = object->LocalAngle();
}

// The next one to show it gets it as the template made it.
void PooledEffect::OnDisable() {
    GetObject()->SetLocalScale(restScale);
    GetObject()->SetLocalAngle(restAngle);
}

void PooledEffect::OnLateUpdate() {
    age += Time::Delta();
    // Hiding the object hands it back to the pool. A set lifetime alone decides; otherwise an
    // effect with nothing playing ends at its first late update.
    if (lifetime ? age >= *lifetime : !IsPlaying()) GetObject()->SetActive(false);
}

bool PooledEffect::IsPlaying() const {
    // A looping part keeps the effect showing until its lifetime, if set, runs out.
    const auto plays = [](const auto& part) { return part && part->IsActiveAndEnabled() && part->IsPlaying(); };
    return std::ranges::any_of(emitters, plays) || std::ranges::any_of(animators, plays);
}

}  // namespace engine
