// Every dialog under a remote control: the arrows reach all that a tap would, and OK and Back lead out again.
#include "activities/achievements/achievement_dialog.h"
#include "activities/friend/friend_coin_dialog.h"
#include "activities/friend/friend_service.h"
#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/mail/mail_dialog.h"
#include "activities/online_box/online_box_dialog.h"
#include "activities/online_box/to_lucky_draw.h"
#include "activities/postcards/card_info_dialog.h"
#include "activities/postcards/post_card_dialog.h"
#include "activities/sign_in/activity_dialog.h"
#include "activities/sign_in/sign_dialog.h"
#include "activities/tasks/event_record_dialog.h"
#include "activities/wheel/spin_dialog.h"
#include "activities/wheel/up_spin_rate.h"
#include "client/accounts/qr_code_dialog.h"
#include "client/accounts/quro_pass_ui.h"
#include "client/ads/ad_service.h"
#include "client/ads/remove_ads_dialog.h"
#include "client/dialogs/cd_key_dialog.h"
#include "client/dialogs/evaluation_dialog.h"
#include "client/dialogs/exit_game_dialog.h"
#include "client/dialogs/lang_dialog.h"
#include "client/dialogs/setting_dialog.h"
#include "desktop/practice_store.h"
#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_tip.h"
#include "economy/mall/buy_limited_gift_dialog.h"
#include "economy/mall/buy_normal_gift_dialog.h"
#include "economy/mall/extra_free_diamond.h"
#include "economy/mall/mall_dialog.h"
#include "economy/mall/mall_service.h"
#include "economy/mall/vip_dialog.h"
#include "economy/pass/vip_record_tip.h"
#include "economy/pot/saving_pot_dialog.h"
#include "economy/rewards/fixed_reward_dialog.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/shop/shop_dialog.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/dialogs/sure_dialog.h"
#include "home/care/get_cat_decorate.h"
#include "home/care/train_board.h"
#include "home/care/train_explain.h"
#include "home/cats/cat_service.h"
#include "home/decorating/decorate_dialog.h"
#include "home/houses/house_service.h"
#include "home/photo/photo_dialog.h"
#include "home/picker/scene_dialog.h"
#include "home/progress/decorate_reward.h"
#include "match3/dialogs/buy_prop_dialog.h"
#include "match3/dialogs/celebrate_dialog.h"
#include "match3/dialogs/level_over_dialog.h"
#include "match3/dialogs/lose_dialog.h"
#include "match3/dialogs/move_point_tip.h"
#include "match3/dialogs/pause_dialog.h"
#include "match3/dialogs/quit_game_dialog.h"
#include "match3/dialogs/replay_game_dialog.h"
#include "match3/dialogs/revival_dialog.h"
#include "match3/dialogs/skip_level_dialog.h"
#include "match3/dialogs/win_dialog.h"
#include "story/missions/plot_task_dialog.h"
#include "television/television_fixture.h"

namespace {

using namespace activities;
using namespace client;
using namespace economy;
using namespace framework;
using namespace home;
using namespace match3;

// Level makes Open enter PlainLevel before it shows the dialog, while Home shows it over the
// screen that the game is on by then.
enum class Where { Home, Level };
// A dialog that asks for a decision is left with OK alone.
enum class Back { Leaves, IsIgnored };

// One row of the table below. A row that gives only a screen and a way to open it stands for a
// dialog on the home screen that Back closes and whose exit is the control named Close.
struct Dialog {
    std::string screen;
    // Runs twice in a test when Back leaves the dialog, so it has to work a second time in the
    // same game.
    Action open;
    // The control whose OK leads out.
    std::string exit = "Close";
    Back back = Back::Leaves;
    Where where = Where::Home;
};

// GoogleTest finds this by argument-dependent lookup and prints a row as its screen name, so it
// has to stay in the namespace of Dialog.
void PrintTo(const Dialog& dialog, std::ostream* out) {
    *out << dialog.screen;
}

std::vector<economy::Item> Prizes() {
    return {{Goods::Coin, 10}};
}

// The function is a template argument, so each use is a plain function without captures that fits
// into Action. A friend is generated before every Show, not once for the table.
template <void (*Show)()>
void WithSnail() {
    Services::Friend->GenerateANewFriend();
    Show();
}

// The table is filled during static initialisation, before a game runs. Whatever needs a service,
// such as the first gift product or the current room, is therefore looked up inside a lambda, when
// Open calls it.
const Dialog Dialogs[] = {
    {"UI/SettingDialog", SettingDialog::Show},
    {"UI/LangDialog", LangDialog::Show},
    {"UI/CDKeyDialog", CDKeyDialog::Show},
    {"UI/EvaluationDialog", EvaluationDialog::Show},
    {"UI/ExitGameDialog", ExitGameDialog::Show},
    {"UI/QRCodeDialog", [] { QRCodeDialog::Show("https://example.org"); }},
    {"UI/QuroPass",
     [] {
         QuroPassUI::Show(
             "app", [](auto...) {}, QuroPassUIType::Login);
     }},
    {"UI/RemoveAdsDialog", RemoveAdsDialog::Show},
    {"UI/CommonDialog", [] { CommonDialog::Confirm("Really?", [] {}); }, "Cancel"},
    {"UI/SureDialog", [] { SureDialog::Show([] {}); }},
    {"Desktop/VideoClip", [] { Services::Ad->ShowVideo([] {}); }, "CloseVideo"},
    {"Desktop/PracticeStore",
     [] {
         desktop::PracticeStore::Show({{"name", "Biscuits"}}, [](bool) {});
     },
     "Cancel"},

    {"UI/GetItemDialog", [] { GetItemDialog::Show(Prizes(), true); }, "Take"},
    {"UI/FixedRewardDialog", [] { FixedRewardDialog::Show([] {}, Prizes()); }, "Take", Back::IsIgnored},
    {"UI/StrengthDialog", StrengthDialog::Show},
    {"UI/StrengthTip", StrengthTip::Show},
    {"UI/SavingPotDialog", SavingPotDialog::Show},
    {"UI/MallDialog", [] { MallDialog::Show(); }},
    {"UI/ShopDialog", [] { ShopDialog::Show(); }},
    {"UI/VipDialog", VipDialog::Show},
    {"UI/VIPRecordTip", VipRecordTip::Show},
    {"UI/ExtraGetDiamond", ExtraFreeDiamond::Show},
    {"UI/BuyNormalGiftDialog", [] { BuyNormalGiftDialog::Show(Services::Mall->GetNormalGiftProducts().front()); }},
    {"UI/BuyLimitedGiftDialog",
     [] { BuyLimitedGiftDialog::Show(Services::Mall->GetGiftByType(MallGiftType::FindDream)); }},

    {"UI/PlotTaskDialog", story::PlotTaskDialog::Show},
    {"UI/DecorateDialog", [] { DecorateDialog::Show(); }},
    {"UI/DecorateReward", [] { DecorateReward::Show(Services::House->CurrentRoom()); }, "Take"},
    {"UI/SceneDialog", SceneDialog::Show},
    {"UI/PhotoDialog", PhotoDialog::Show},
    {"UI/TrainBoard", [] { TrainBoard::Show(Services::Cat->Item(102)); }},
    {"UI/TrainExplain", TrainExplain::Show},
    {"UI/GetCatDecorate", [] { GetCatDecorate::Show(*Services::Cat->CatDecorate().front()); }, "Take"},

    {"UI/EventRecordDialog", EventRecordDialog::Show},
    {"UI/AchievementDialog", [] { AchievementDialog::Show(); }},
    {"UI/CardInfoDialog", [] { CardInfoDialog::Show(101, false); }},
    {"UI/PostCardDialog", WithSnail<PostCardDialog::Show>, "Take", Back::IsIgnored},
    {"UI/FriendCoinDialog", WithSnail<FriendCoinDialog::Show>, "Take", Back::IsIgnored},
    {"UI/MailDialog", MailDialog::Show},
    {"UI/ActivityDialog", ActivityDialog::Show},
    {"UI/SignDialog", SignDialog::Show},
    {"UI/OnlineBoxDialog", OnlineBoxDialog::Show},
    {"UI/ToLuckyDraw", ToLuckyDraw::Show},
    {"UI/LuckyDrawDialog", LuckyDrawDialog::Show},
    {"UI/SpinDialog", SpinDialog::Show},
    {"UI/UpSpinRate",
     [] {
         UpSpinRate::Show(
             0, [] {}, [](auto...) {});
     }},

    {"UI/LevelStartDialog", LevelStartDialog::Show},
    {"UI/LevelOverDialog", LevelOverDialog::Show, "Ok"},
    {"UI/SkipLevelDialog", SkipLevelDialog::Show, "Stay"},
    {"UI/MovePointTip", MovePointTip::Show},
    {"UI/BuyPropDialog", [] { BuyPropDialog::Show(Goods::Hammer); }},
    {"UI/PauseDialog", PauseDialog::Show, "Resume", Back::Leaves, Where::Level},
    {"UI/QuitGameDialog", QuitGameDialog::Show, "Stay", Back::Leaves, Where::Level},
    {"UI/ReplayGameDialog", ReplayGameDialog::Show, "Close", Back::Leaves, Where::Level},
    {"UI/RevivalDialog", RevivalDialog::Show, "GiveUp", Back::IsIgnored, Where::Level},
    {"UI/LoseDialog", LoseDialog::Show, "Home", Back::IsIgnored, Where::Level},
    {"UI/CelebrateDialog", CelebrateDialog::Show, "Celebrate", Back::IsIgnored, Where::Level},
    {"UI/WinDialog", WinDialog::Show, "Continue", Back::IsIgnored, Where::Level},
};

// WithParamInterface only adds the parameter, since the fixture already is a testing::Test.
// GetParam is static, which lets lambdas without captures call it.
class RemoteDialogTest : public support::TelevisionFixture, public testing::WithParamInterface<Dialog> {
protected:
    static constexpr int PlainLevel = 30;

    // Until its way out has appeared, any gift or guide that it opens with is over, and all has come to rest.
    void Open() {
        const Dialog& dialog = GetParam();
        if (dialog.where == Where::Level) {
            // Runs on each Open, so a level dialog that Back leaves, such as UI/PauseDialog, has
            // its level opened twice in one test.
            OpenLevel(PlainLevel);
            Wait(3);
        }
        dialog.open();
        Until(dialog.screen);
        // At most 50 rounds of 0.3 seconds, so 15 seconds of game time, and it ends early once the
        // exit can be found.
        for (int attempt = 0; attempt < 50 && !playtest::FindControl(dialog.exit); ++attempt) {
            const std::string top = playtest::OpenScreens().back();
            // OK goes only to a reward or a story page that lies over the dialog. For the row of
            // UI/GetItemDialog itself the top screen equals the dialog's, so no key is pressed; OK
            // there could take the prize and close what is to be tested.
            if (top != dialog.screen && (top == "UI/GetItemDialog" || top.starts_with("Plot/"))) Press(Key::Return);
            Wait(0.3f);
        }
        // A failed ASSERT returns from Open alone. Callers wrap it in ASSERT_NO_FATAL_FAILURE so
        // that the test ends too.
        ASSERT_TRUE(playtest::FindControl(dialog.exit)) << testing::PrintToString(playtest::OpenScreens());
        Wait(0.8f);
    }

    // Tries every arrow on every control that the arrows have led to.
    FocusItems Explore() {
        // Serves as result and as queue at once. New items go to the end and are visited in turn,
        // until a whole round adds nothing. The loop goes by index because push_back may move the
        // elements.
        FocusItems reached{Focused()};
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
                // Checked before each arrow and not once per item, as the press before may have
                // hidden the item or left its reference null.
                if (!reached[next] || !reached[next]->IsActive()) continue;
                // The previous arrow may have moved the focus away. If Left led from A to B, Right
                // still has to be tried from A.
                GoTo(reached[next]);
                Press(arrow);
                Frames(1);
                if (Focused() && std::ranges::count(reached, Focused(), &Ref<FocusItem>::Get) == 0)
                    reached.push_back(Focused());
            }
        }
        // The first entry is null if nothing had the focus, and others may have become null on the
        // way. Callers go through the result without checking, so these are dropped.
        std::erase(reached, nullptr);
        return reached;
    }

    // Puts the focus there directly, without arrows. An item inside a ScrollView gets 0.2 seconds
    // before the next key, which leaves the list time to move.
    void GoTo(FocusItem* item) {
        FocusManager::Ins().Focus(item);
        if (item->GetObject()->GetInParents<ScrollView>()) Wait(0.2f);
    }

    // Returns as soon as the screen is gone. For a dialog that ignores Back the answer is false,
    // and it takes the whole limit to get it.
    bool Closes() {
        return session.WaitFor([] { return !IsOpen(GetParam().screen); }, 2);
    }
};

// Back is tried first, on the newly opened dialog, and a dialog that it closes is opened again.
// Then the arrows explore, and what they reach is compared with what a tap could. OK on the exit
// comes last, because it ends the dialog.
TEST_P(RemoteDialogTest, IsWorkedAndLeftWithArrowsOkAndBack) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Push(Key::Escape);
    // Holds both ways: a dialog marked IsIgnored has to be still open after Back, and the rest of
    // the test goes on with that same one.
    ASSERT_EQ(Closes(), GetParam().back == Back::Leaves);
    if (GetParam().back == Back::Leaves) {
        // Closing has to hand the focus to an active control on the screen below, before the
        // dialog opens anew.
        ASSERT_TRUE(session.WaitFor([] { return Focused() && Focused()->IsActive(); }, 10)) << "the focus is lost";
        ASSERT_NO_FATAL_FAILURE(Open());
    }

    ASSERT_TRUE(Focused() && Focused()->IsActive());
    // Taken before Explore, whose arrows may scroll lists or change the dialog, so it describes
    // the dialog as it opened.
    const std::vector<playtest::Control> tappable = playtest::ReachableControls();

    const FocusItems reached = Explore();
    for (const playtest::Control& control : tappable) {
        // The room that shows behind a dialog is not part of it.
        const Button* button = control.object ? control.object->Get<Button>() : nullptr;
        // Controls without a Button and buttons that are switched off are not asked for either.
        if (!button || !button->interactable || !control.object->GetInParents<UIStack>()) continue;
        // A button without a FocusItem yields null here, and Explore has removed all nulls, so
        // such a button fails as well.
        EXPECT_THAT(reached, testing::Contains(control.object->Get<FocusItem>())) << control.object->Path();
    }

    // Searches only what the arrows have reached, so an exit that just a tap could hit fails the
    // test. If several items share the name, the one reached first is used.
    const auto exit =
        std::ranges::find(reached, GetParam().exit, [](FocusItem* item) { return item->GetObject()->Name(); });
    ASSERT_NE(exit, reached.end());
    GoTo(*exit);
    Push(Key::Return);
    EXPECT_TRUE(Closes());
}

// Names each test by what follows the slash, since GoogleTest allows no slash in a name. In
// UI/SettingDialog the slash is at 2, so the name starts at 3 and is SettingDialog. These parts
// have to be unique in the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, RemoteDialogTest, testing::ValuesIn(Dialogs),
                         [](const auto& row) { return row.param.screen.substr(row.param.screen.find('/') + 1); });

}  // namespace
