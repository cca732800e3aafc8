/*
 * Runs the page around a level, from opening to one of its endings. Show passes the loader and
 * start props to OnUIShowArgs, which fills the labels, creates the board and gives it this page as
 * its host. From then on the board reports back through the host methods: moves, targets, boosters
 * and the end of the level. The page holds the move count, and SetMoves is the one place that
 * changes it, so the number and the treats stay in step.
 */
#include "match3/page/game_board.h"

#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/pot/saving_pot_dialog.h"
#include "engine/animation/animator.h"
#include "engine/animation/effect_pool.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/timer.h"
#include "framework/resources/atlas.h"
#include "framework/text/localized_util.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/cats/cat_service.h"
#include "home/room/room_manager.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/boosters/booster_items.h"
#include "match3/boosters/energy_ball.h"
#include "match3/boosters/use_prop_mask.h"
#include "match3/dialogs/celebrate_dialog.h"
#include "match3/dialogs/lose_dialog.h"
#include "match3/dialogs/pause_dialog.h"
#include "match3/dialogs/revival_dialog.h"
#include "match3/page/refresh_btn.h"
#include "match3/page/target_item_dialog.h"

namespace match3 {

using client::Services;
using client::StatEvent;

namespace {

constexpr int LevelMusic = 0;
// The fewest moves at which each treat is still there.
constexpr std::array TreatMoves{1, 10, 15};

}  // namespace

void GameBoard::Describe(Type<GameBoard>& type) {
    type.Field("uiTarget", &GameBoard::uiTarget);
    type.Field("levelText", &GameBoard::levelText);
    type.Field("movesText", &GameBoard::movesText);
    type.Field("foodObjs", &GameBoard::foodObjs);
    type.Field("catHeadAnimator", &GameBoard::catHeadAnimator);
    type.Field("curHeadImg", &GameBoard::curHeadImg);
    type.Field("specialTextPos", &GameBoard::specialTextPos);
    type.Field("savingPot", &GameBoard::savingPot);
    type.Field("energyBall", &GameBoard::energyBall);
    type.Field("usePropMask", &GameBoard::usePropMask);
    type.Field("refreshBtn", &GameBoard::refreshBtn);
    type.Handler("OnUIShowArgs", &GameBoard::OnUIShowArgs);
    type.Handler("OnSavingPotClick", &GameBoard::OnSavingPotClick);
    type.Handler("OnPauseBtnClick", &GameBoard::OnPauseBtnClick);
}

void GameBoard::Show(LevelLoader loader, std::vector<StartProp> startItems) {
    // The two arguments after the page's path reach OnUIShowArgs in the same order, so both lists
    // must change together.
    ModMenu::Ins()->Cover({"UI/GameBoard"}, std::move(loader), std::move(startItems));
}

void GameBoard::OnUIShowArgs(const LevelLoader& loader, const std::vector<StartProp>& startItems) {
    levelText->SetText(LocalizedUtil::T("Level_Number", loader.Level));
    SetMoves(loader.Moves);
    uiTarget->Init(loader.LevelTargets);
    // CombineReward reads this active state as its switch, so a locked pot neither draws coins nor
    // collects money.
    savingPot->SetActive(Services::Common->Level >= economy::MiscConfig::Unlock_SavingPig);

    board = Instantiate(BoardAssetPath::BoardPrefab())->Get<Board>();
    // The board keeps talking to the page through the BoardHost interface, so the labels and
    // targets are set up before it starts.
    board->Init(loader, *this, startItems);
    energyBall->luck->SetActive(loader.Level < EnergyBall::UnlockLevel);
    // The page is passed as the owner, so closing it within this half second cancels the call,
    // which would otherwise reach for a destroyed board.
    Timer::Schedule([this] { ShowTargetDialog(); }, 0.5f, this);

    AudioManager::Ins()->PlayMusic(LevelMusic);
    const bool hard = Services::Common->IsHardLevel(loader.Level);
    StatEvent::LevelProgress.Trigger({{hard ? "HardLevelStart" : "LevelStart", std::to_string(loader.Level)}});
    curHeadImg->sprite = Atlas("CatHead").GetSprite(fmt::format("d_head{}", Services::Cat->GetRandomCatHeadID()));
}

void GameBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    // The page itself lasts to the frame's end, but what it has scheduled must not find the board gone.
    StopAllRoutines();
    // The board is a separate object that the page instantiated, so the page has to remove it. The
    // test covers a page closed before the board was made.
    if (board) board->GetObject()->DestroyNow();
    if (home::RoomManager::Ins()) home::RoomManager::Ins()->PlayMusic();
}

void GameBoard::OnApplicationPause(bool paused) {
    // An open dialog already holds up play, so a second one is not stacked on it when the app goes
    // to the background.
    if (paused && board && !Timer::IsDialogShow()) PauseDialog::Show();
}

void GameBoard::ShowTargetDialog() {
    TargetItemDialog::Show(board->levelLoader.LevelTargets);
}

void GameBoard::DecreaseMoves(bool effect) {
    if (effect) EffectPool::Spawn(BoardAssetPath::RingExplosion(), MovesPosition());
    // The count stops at 0, so a late call on an empty counter changes nothing.
    SetMoves(std::max(moves - 1, 0));
}

void GameBoard::SetAddMoves(int count) {
    EffectPool::Spawn(BoardAssetPath::RingExplosion(), MovesPosition());
    SetMoves(moves + count);
}

void GameBoard::SetMoves(int count) {
    moves = count;
    movesText->SetText(std::to_string(moves));
    // With 12 moves the first two treats show and the third, which needs 15, is hidden. Added
    // moves can bring a treat back. The template must supply at least three objects, since at()
    // throws on a missing one.
    for (std::size_t i = 0; i < TreatMoves.size(); ++i) foodObjs.at(i)->SetActive(moves >= TreatMoves[i]);
}

Vec2 GameBoard::MovesPosition() const {
    return movesText->GetObject()->Position();
}

Vec2 GameBoard::TargetPosition(int index) const {
    // The index is a row of the target list, and the point returned is that row's picture, not the
    // row itself.
    return uiTarget->Row(index).targetImage->GetObject()->Position();
}

void GameBoard::UpdateTargetAmount(int index) {
    uiTarget->UpdateTargetAmount(index);
}

void GameBoard::OnFewMovesLeft() {
    refreshBtn->Change(true);
}

void GameBoard::ShowPropMask(economy::ItemType itemType) {
    // A shuffle needs no piece to be picked, so it skips the mask and runs at once.
    if (itemType == economy::ItemType::Refresh) return OnRefreshBoardClick();
    usePropMask->ShowPropMask(BoosterOf(itemType), itemType);
}

void GameBoard::HidePropMask() {
    Log::Info("隐藏界面");
    usePropMask->OnPropCloseClick();
}

void GameBoard::AddEnergyToBall() {
    energyBall->AddEnergy();
}

void GameBoard::OnRefreshBoardClick() {
    // Only a busy board gets a tip. A shuffle still running or an empty stock is passed over
    // silently.
    if (!board->CheckCanOperate()) return ShowTip("UI_GAMEBOARD_ONREFRESHBOARDCLICK");
    if (isInCold || Services::Common->GetItemAmount(economy::ItemType::Refresh) <= 0) return;

    // Stays set until the board calls OnRefreshEnded. Without it a second tap could spend another
    // item on the same shuffle.
    isInCold = true;
    // Undoes the call to attention that OnFewMovesLeft switches on.
    refreshBtn->Change(false);
    Services::Common->ChangeItemAmount(economy::ItemType::Refresh, -1);
    board->RefreshBoard();
    StatEvent::RefreshBtn.Trigger({{"UseLevel", std::to_string(Services::Common->Level)}});
}

void GameBoard::OnSavingPotClick() {
    economy::SavingPotDialog::Show();
}

void GameBoard::OnPauseBtnClick() {
    // The button waits for a board that can be operated, whereas OnApplicationPause opens the same
    // dialog in mid-cascade too.
    if (board->CheckCanOperate()) PauseDialog::Show();
}

// A slot can be tapped during the last cascade, so each ending first puts the booster away.
void GameBoard::ShowCelebrateDialog() {
    usePropMask->OnPropCloseClick();
    CelebrateDialog::Show();
}

void GameBoard::ShowRevivalDialog() {
    usePropMask->OnPropCloseClick();
    RevivalDialog::Show();
}

void GameBoard::ShowLoseDialog() {
    usePropMask->OnPropCloseClick();
    LoseDialog::Show();
}

}  // namespace match3
