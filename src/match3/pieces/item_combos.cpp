// What happens when a rainbow is swapped with a biscuit, or a breaker with another.
#include "engine/animation/effect_pool.h"
#include "engine/assets/template.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/board/configure.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/effects/uv_chain_lightning.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

constexpr float LightningSeconds = 0.2f;

// What a rainbow that met this breaker makes of a cookie.
ItemType Converted(ItemType breaker) {
    if (!kind::IsColRowBreaker(breaker)) return breaker;
    // A row breaker can thus turn cookies into column breakers as well: the direction is drawn
    // anew for each cookie.
    return Random::Range(0, 2) == 0 ? kind::GetColumnBreaker(breaker) : kind::GetRowBreaker(breaker);
}

}  // namespace

void Item::Combine(Item& other) {
    const bool grass = NeedGenerateFloor() || other.NeedGenerateFloor();
    // Rainbows go first, because the counts below know breakers alone.
    if (kind::IsRainbow(type)) return RainbowDestroy(*this, other, grass);
    if (kind::IsRainbow(other.type)) return RainbowDestroy(other, *this, grass);

    // The tests add up as numbers, so each count is 0, 1 or 2.
    const auto count = [&](bool (*isOfKind)(ItemType)) { return isOfKind(type) + isOfKind(other.type); };
    const int lines = count(kind::IsColRowBreaker), bombs = count(kind::IsBombBreaker);

    if (lines == 1 && bombs == 1) {
        Item& line = kind::IsColRowBreaker(type) ? *this : other;
        Item& bomb = &line == this ? other : *this;
        line.effect = kind::IsRowBreaker(line.type) ? BreakerEffect::BigRowBreaker : BreakerEffect::BigColumnBreaker;
        // As a plain cookie the bomb crumbles when the big blast reaches it, and sets off nothing
        // of its own.
        bomb.type = kind::GetCookie(bomb.type);
        // ChangeToBig looks for matches itself once the piece has grown and been hit.
        return line.ChangeToBig();
    }

    // Two bombs, and two diagonal breakers, each fire their own blast.
    if (lines == 2) {
        effect = BreakerEffect::Cross;
        other.effect = BreakerEffect::None;
    } else if (count(kind::IsXBreaker) == 1) {
        // The dragged piece fires both shapes, whichever of the two was the diagonal one. Dragging
        // a bomb onto a diagonal breaker gives BombXBreaker here and turns the target into a
        // cookie.
        effect = lines == 1 ? BreakerEffect::CrossXBreaker : BreakerEffect::BombXBreaker;
        other.type = kind::GetCookie(other.type);
    }
    Destroy(false, grass);
    other.Destroy(false, grass);
    board->FindMatches();
}

void Item::RainbowDestroy(Item& rainbow, Item& partner, bool grass) {
    if (kind::IsBreaker(partner.type)) {
        // The routine destroys the rainbow itself at its end, since the lightning needs it in
        // place until then.
        Start(ChangeItemsType(partner.type, grass, &rainbow));
    } else if (kind::IsRainbow(partner.type)) {
        board->DoubleRainbowDestroy(grass);
        rainbow.Destroy(false, grass);
        partner.Destroy(false, grass);
    } else {
        board->DestroySameColorList(partner.color, grass);
        rainbow.Destroy(false, grass);
    }
}

Routine Item::ChangeItemsType(ItemType breaker, bool grass, Ref<Item> rainbow) {
    board->boardMask->SetActive(true);
    Items changed;
    for (const Ref<Item>& piece : board->GetListItems()) {
        if (!piece || piece->type != kind::GetCookie(breaker)) continue;
        EffectPool::Spawn(BoardAssetPath::RainbowExplosion(), piece->Position());
        // The old piece is replaced here, so what follows works with `made`.
        const Ref<Item> made = changed.emplace_back(piece->node->ChangeNodeItemToTargetType(Converted(breaker)));

        const Ref<Object> lightning = Instantiate(BoardAssetPath::ChainThunderEffect(), board->GetObject());
        lightning->Get<UVChainLightning>()->Connect(made->GetObject(), rainbow->GetObject());
        GameAudioController::ThunderGenerateAudio();
        // Cookies change one by one: ten of them take 2 seconds before the list is destroyed.
        co_await Seconds(LightningSeconds);
        lightning->Destroy();
    }
    co_await Seconds(0.1f);
    // The mask stays up if a booster is armed.
    board->boardMask->SetActive(board->booster != BoosterType::None);
    board->DestroyChangingList(std::move(changed), grass);
    rainbow->Destroy(false, grass);
}

void Item::ChangeToBig() {
    spriteRenderer->layer = SortingLayer::Effect;
    SetAnimated(false);
    tween::Scale(GetObject(), 2.0f, Configure::ChangingTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        // The hit waits until the piece has reached twice its size; starting it earlier would run
        // two tweens on one scale.
        Destroy(false, NeedGenerateFloor());
        board->FindMatches();
    });
}

}  // namespace match3
