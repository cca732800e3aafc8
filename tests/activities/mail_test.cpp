/*
 * Checks the mailbox: when a letter arrives by itself, how letters are numbered and ordered, and
 * how claiming pays them. Letters are mostly added through the service, then looked at after a
 * restart or claimed in the dialog.
 */
#include "activities/mail/mail_dialog.h"
#include "activities/mail/mail_service.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace framework;
using namespace support;
using testing::ElementsAre;
using testing::Key;

using Mail = ActivitiesFixture;

TEST_F(Mail, OneLetterArrivesAfterALongAbsence) {
    const auto lettersAfter = [this](std::int64_t away) {
        // The clock moves while the game is closed, so the time counts as absence.
        Quit();
        MoveClock(away);
        Launch();
        return Services::Mail->Mails().size();
    };
    EXPECT_FALSE(Services::Mail->HaveMail());
    EXPECT_EQ(lettersAfter(economy::MiscConfig::MailInterval - 60), 0u);
    // Thirty days still bring a single letter, not one for each interval that passed.
    EXPECT_EQ(lettersAfter(30 * Day), 1u);
    Launch();
    EXPECT_EQ(Services::Mail->Mails().size(), 1u) << "after a crash";
}

TEST_F(Mail, LettersKeepTheirOrderAndAnUnknownOneIsSkipped) {
    Services::Mail->AddMail(999);
    EXPECT_FALSE(Services::Mail->HaveMail());
    for (int id = 1; id <= 11; ++id) {
        // The service numbers letters from 1. The unknown letter above must not have used up a
        // number, or the removals here would hit the wrong ones.
        Services::Mail->AddMail(101);
        if (id != 2 && id != 10) Services::Mail->RemoveMail(id);
    }
    Restart();
    Services::Mail->AddMail(102);
    // The new letter is 12 although 11 was removed, so numbers are not reused after a restart. 2
    // stands before 10, which an order by text would turn round.
    EXPECT_THAT(Services::Mail->Mails(), ElementsAre(Key(2), Key(10), Key(12)));
}

TEST_F(Mail, ClaimingPaysEachLetterAndClosesUpTheList) {
    for (const int id : {101, 999, 102, 103}) Services::Mail->AddMail(id);
    Tap("Mail");
    for (const auto& [uniqueId, letter] : Services::Mail->Mails()) {
        const std::vector<MailItem*> rows = Widget("Letters")->GetAllInChildren<MailItem>();
        ASSERT_EQ(rows.size(), Services::Mail->Mails().size());
        // The twine ties a row to the one above. After a claim the second row moves to the top and
        // has to lose its twine.
        for (const MailItem* row : rows) EXPECT_EQ(row->GetObject()->Find("Twine")->IsActive(), row != rows.front());
        Tap("Claim");
        EXPECT_EQ(TakeReward(), GoodsOf(letter->Items));
    }
    // Launched without quitting: the claims must already be saved, or the letters would come back
    // and pay again.
    Launch();
    EXPECT_FALSE(Services::Mail->HaveMail());
    EXPECT_EQ(Gained(), Goods());
}

}  // namespace
}  // namespace activities
