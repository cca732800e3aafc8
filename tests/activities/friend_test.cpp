/*
 * Checks the visits of the friend: when one begins, whether it brings coins or a postcard, how its
 * dialogs pay, and how a won card reaches the album. Most tests move the game's clock or set the
 * player's level, let the game run a moment and then read the service's current visit in Info. A
 * visit stays in place until its gift is taken, so the order of taking, waiting and restarting is
 * what many of these tests are about. Others open the dialogs and tap through them as a player
 * would.
 */
#include "activities/friend/friend_coin_dialog.h"
#include "activities/friend/friend_markers.h"
#include "activities/friend/friend_service.h"
#include "activities/postcards/achievement_service.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/ui/grid_view.h"
#include "playtest/campaign.h"
#include "story/guide/guides.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace economy;
using namespace framework;
using namespace support;

class Friend : public ActivitiesFixture {
protected:
    static constexpr std::int64_t Interval = FriendService::FriendTimeReset;

    static FriendService& Dash() { return *Services::Friend; }
    // The expected purse depends on the cats' total level at the moment of the call, so it follows
    // any change a test makes to the cats.
    static int Coins() { return Dash().GetFriendCoins(Services::Cat->TotalCatLevel()); }

    // Whether a new visit begins once that much time has passed.
    bool ComesAfter(std::int64_t seconds) {
        // FriendComeTime serves as the identity of a visit. An old visit that is still waiting
        // keeps its time and so does not count as a new one; 0 stands for no visit yet.
        const std::int64_t last = Dash().Info ? Dash().Info->FriendComeTime : 0;
        MoveClock(seconds);
        // Nothing here starts the visit by a call. The running game has to notice the new time by
        // itself, so it gets a little over a second.
        Wait(1.1f);
        return Dash().Info && Dash().Info->FriendComeTime != last;
    }

    void ChatWithDash() {
        FriendCoinDialog::Show();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(session.WaitFor([] { return playtest::FindControl("Take").has_value(); }, 6));
    }
    Goods CoinsPaid() {
        // The dialog closes by itself after paying, so what was gained is read only once it is
        // gone.
        EXPECT_TRUE(session.WaitFor([] { return !IsOpen("UI/FriendCoinDialog"); }, 3));
        return Gained();
    }
};

TEST_F(Friend, FirstComesAfterTwoHoursFromHisLevelOn) {
    EXPECT_FALSE(ComesAfter(Interval - 60));
    Services::Common->Level = MiscConfig::Unlock_CatCard - 1;
    // Interval - 60 plus 3600 seconds is past the interval, so here only the level, one below the
    // unlock, can keep him away.
    EXPECT_FALSE(ComesAfter(Hour));
    Services::Common->Level = MiscConfig::Unlock_CatCard + 1;
    // No more time is added: the wait already served at the low level counts.
    EXPECT_TRUE(ComesAfter(0));
}

TEST_F(Friend, ComesAgainOnlyOnceHisGiftIsTaken) {
    ASSERT_TRUE(ComesAfter(Interval));
    RestartSigned();
    // The gift was not taken, so even a whole day and a restart bring no second visit.
    EXPECT_FALSE(ComesAfter(Day));
    // The first call answers false and a repeated one true: the result tells whether the gift had
    // been taken before, not whether the call worked.
    EXPECT_FALSE(Dash().OnFriendGetReward());
    EXPECT_TRUE(Dash().OnFriendGetReward());
    EXPECT_TRUE(ComesAfter(0));

    Dash().OnFriendGetReward();
    // This gift is taken right after he came. The bare interval is then not quite enough, while
    // ten seconds more are.
    EXPECT_FALSE(ComesAfter(Interval));
    EXPECT_TRUE(ComesAfter(10));

    // The last visit now lies 100 days in the future. He must come after about one interval all
    // the same, not after those 100 days.
    MoveClock(-100 * Day);
    Dash().OnFriendGetReward();
    EXPECT_TRUE(ComesAfter(Interval + Hour)) << "with the clock set back";
}

TEST_F(Friend, BringsMorePostcardsAfterLevelTwenty) {
    const auto cardsInThousand = [](int level) {
        Services::Common->Level = level;
        int cards = 0;
        for (int visit = 0; visit < 1000; ++visit) {
            Dash().GenerateANewFriend();
            cards += Dash().Info->friendType == FriendType::Card;
        }
        return cards;
    };
    // Over 1000 visits the count strays by about 13 at one in five and by about 16 at one in two,
    // so a margin of 50 is more than three standard deviations.
    EXPECT_NEAR(cardsInThousand(20), 200, 50);
    EXPECT_NEAR(cardsInThousand(21), 500, 50);
    // With this flag set each visit is a letter. Generating visits must not clear it, or the count
    // would fall below 1000.
    Dash().IsFirstOutCard = true;
    EXPECT_EQ(cardsInThousand(6), 1000);
}

TEST_F(Friend, EveryPostcardCanBeWonAndHasItsPicturesAndWords) {
    // The sum of all cats' highest levels is the most a player can reach. A card that is not
    // offered even there could never be won.
    int topLevel = 0;
    for (const JToken& cat : Utils::GetLocalJson("CatData"))
        topLevel += Services::Cat->Item(cat["CatId"].AsInt()).MaxLevel();
    // Even with no cat level at all a letter needs some card to bring.
    EXPECT_THAT(Dash().GetAllUnLockCardIds(0), testing::Not(testing::IsEmpty()));

    for (const CardInfo& card : Services::Achievement->AllCard()) {
        SCOPED_TRACE(card.CardId);
        EXPECT_THAT(Dash().GetAllUnLockCardIds(topLevel), testing::Contains(card.CardId));
        for (const char* sprite : {"PostCards/", "PostCardPreview/"})
            EXPECT_TRUE(Assets::FindSprite(sprite + std::to_string(card.CardId)));
        for (const char* text : {"Card_Title_", "Card_Des_"})
            EXPECT_TRUE(LocalizedDict::Ins().Has(text + std::to_string(card.CardId)));
    }
}

TEST_F(Friend, HisFirstLetterTeachesTheAlbum) {
    Services::Common->Level = MiscConfig::Unlock_CatCard;
    // Both flags are set before the visit begins, because the kind of gift is settled when the
    // visit is generated.
    Dash().CatCard = false;
    Dash().IsFirstOutCard = true;
    ASSERT_TRUE(ComesAfter(Interval));
    story::Guides::CatCard(1);

    playtest::ReturnHome(session);
    EXPECT_TRUE(Dash().CatCard);
    EXPECT_FALSE(Dash().IsFirstOutCard);
    EXPECT_FALSE(story::Guides::InAnyGuide());
    // The guide must hand over one card, neither none nor a second one.
    EXPECT_EQ(std::ranges::count_if(Services::Achievement->AllCard(), &CardInfo::IsUnlock), 1);
}

TEST_F(Friend, AGiftThatWasOpenedButNeverPaidWaitsAfterARestart) {
    Services::Cat->UnlockCat(home::CatService::FirstCatId);
    for (const FriendType gift : {FriendType::Coin, FriendType::Card}) {
        const char* dialog = gift == FriendType::Coin ? "UI/FriendCoinDialog" : "UI/PostCardDialog";
        const auto openGift = [&] {
            Wait(2);
            Tap("Bubble");
            Wait(6);
            EXPECT_TRUE(IsOpen(dialog));
        };
        Dash().GenerateANewFriend();
        Dash().Info->friendType = gift;
        // The kind was overwritten after the visit was generated, so it is saved again for the
        // restart to read back.
        Dash().Save();
        openGift();
        // The game ends with the dialog open and nothing taken. The same gift must open again
        // afterwards.
        RestartSigned();
        openGift();
        playtest::ReturnHome(session);

        // GetReward is read after another restart, which shows that the taking was saved and not
        // just noted in memory.
        RestartSigned();
        Wait(2);
        EXPECT_TRUE(Dash().Info->GetReward) << dialog;
    }
}

TEST_F(Friend, AVideoTriplesHisCoins) {
    ChatWithDash();
    // The button is switched on by hand, so the test does not depend on the offer being made.
    Widget("Triple")->SetActive(true);
    Tap("Triple");
    Tap("CloseVideo");
    Wait(3);
    EXPECT_EQ(Gained(), Goods()) << "a video that was left early";
    // Leaving the video early must also leave the offer usable.
    Tap("Triple");
    WatchVideo();
    EXPECT_FALSE(playtest::FindControl("Take"));
    EXPECT_EQ(CoinsPaid(), GoodsOf(Item(ItemType::Coin, 3 * Coins())));
}

TEST_F(Friend, HisHouseOpensAfterTheChatAndHeKeepsTalking) {
    FriendCoinDialog::Show();
    Wait(1.5f);
    Tap("House");
    Wait(4);
    EXPECT_FALSE(Widget("Coins")->IsActive());

    Tap("House");
    Wait(3);
    for (int tap = 0; tap < 20; ++tap) {
        Tap("Snail/Coins");
        Wait(0.3f);
        // Twenty taps would pile up bubbles if old ones stayed. They are counted from the parent
        // of LeftBubble, so those outside LeftBubble itself count too.
        EXPECT_LE(Widget("LeftBubble")->Parent()->GetAllInChildren<SnailChatBubble>().size(), 3u);
    }
    Tap("Take");
    // However long he talked, the purse is paid once and at its plain amount.
    EXPECT_EQ(Gained(), GoodsOf(Item(ItemType::Coin, Coins())));
}

TEST_F(Friend, InPersonHeLeavesOnTimeAndTakesHisHintAlong) {
    const Ref<Object> spot = Object::Create("Spot");
    Object* figure = Object::Create("Dash", spot);
    // The figure stays inactive until the component has its visit, so that it is switched on with
    // its leave time known.
    figure->SetActive(false);
    figure->Add<CatFriend>()->SetVisit({.FriendLeaveTime = Now() + 5});
    figure->SetActive(true);
    Wait(3);
    // After 3 of his 5 seconds the figure and his hint stand side by side. The hint is no child of
    // the figure, so it does not vanish with it unless it is removed too.
    EXPECT_EQ(spot->Children().size(), 2u);
    // 3 + 3.5 seconds is past the leave time of 5.
    Wait(3.5f);
    EXPECT_THAT(spot->Children(), testing::IsEmpty());
}

TEST_F(Friend, TheAlbumShowsOnlyCardsThatWereWon) {
    Assets::AddTemplates("Test/Scene", R"(<Object use="Widgets/CardPlot" card="102"/>)");
    Instantiate("Test/Scene")->Destroy(0.1f);
    Services::Achievement->AddCard(136);
    Wait(0.2f);
    // The card plot recorded 102, while adding 136 must leave no trace in the saved list.
    EXPECT_EQ(Utils::GetJson("CardInfo").ToString(), "[102]");

    Tap("Album");
    Tap("CardsTab");
    Tap("Card");
    Wait(0.3f);
    EXPECT_TRUE(ShowsKey("UI_ACHIEVEMENTCARDITEM_CLICK"));
    // This cell is tapped by its place on the screen, as the second one in the grid, because Tap
    // finds controls by name.
    session.Tap(playtest::WorldToDesign(Widget("Cards")->GetInChildren<GridView>()->CellAt(1)->Position()));
    Wait(1);
    EXPECT_TRUE(ShowsKey("Card_Des_102"));
}

}  // namespace
}  // namespace activities
