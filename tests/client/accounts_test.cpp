/*
 * Tests the account forms on their own, and then the login screens against a local https server
 * that plays the account service. The fixture starts the server, points the game's settings at it
 * and waits for the login page; the tests fill in fields, send them and look at the screens, the
 * log and the requests that arrived. Fields such as fixedReply, redirectTo and hold change how the
 * server answers and have to be set before the request they are meant for. StartAgain restarts the
 * game while the server and its state live on.
 */
#include <future>

#include "client/accounts/account_forms.h"
#include "client/accounts/login_module.h"
#include "client/accounts/quro_pass_ui.h"
#include "client/core/client.h"
#include "desktop/desktop_host.h"
#include "engine/assets/assets.h"
#include "engine/net/web_client.h"
#include "engine/storage/files.h"
#include "framework/storage/cipher_util.h"
#include "framework/text/localization.h"
#include "framework/ui/dialogs/common_dialog.h"
#include "framework/ui/stack/ui_mod.h"
#include "support/certificate.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace client {
namespace {

using namespace framework;

TEST(AccountForms, TheFirstProblemWins) {
    // Name, password, repeated password and the expected problem, where an empty string means
    // none. Each row mends the fault of an earlier one: "poppy" is refused for its form before
    // anyone notices that "y" and "z" differ, and "teaTime" differs from "teatime" by case alone.
    const std::array<std::string, 4> Registrations[] = {
        {"", "", "", "UI_QUROPASSUI_DOLOGIN"},
        {"x", "", "", "UI_QUROPASSUI_DOLOGIN_1"},
        {"x", "y", "", "UI_QUROPASSUI_DOREGISTER"},
        {"poppy", "y", "z", "UI_QUROPASSUI_DOREGISTER_1"},
        {"poppy_1", "tea-time", "z", "UI_QUROPASSUI_DOREGISTER_2"},
        {"poppy_1", "teatime", "teaTime", "UI_QUROPASSUI_DOREGISTER_3"},
        {"poppy_1", "tea@[time", "tea@[time", ""},
    };
    for (const auto& [name, password, repeated, problem] : Registrations) {
        EXPECT_EQ(CheckRegistration(name, password, repeated).value_or(""), problem) << name << ' ' << password;
    }

    // A number has 18 characters, of which the last may be an x in either case, or 15 digits in
    // the older form. The last row has 18 digits but a birth date in month 13.
    const std::array<std::string, 3> Cards[] = {
        {"", "", "QuroPass_NameEmpty"},
        {"王", "", "QuroPass_NameWrong"},
        {"Poppy", "", "QuroPass_NameWrong"},
        {"阿依古丽·买买提", "", "QuroPass_NumberEmpty"},
        {"王小明", "11010519491231002x", ""},
        {"王小明", "110105491231002", ""},
        {"王小明", "11010549123100", "QuroPass_NumberWrong"},
        {"王小明", "110105194913310021", "QuroPass_NumberWrong"},
    };
    for (const auto& [name, number, problem] : Cards) {
        EXPECT_EQ(CheckCard(name, number).value_or(""), problem) << name << ' ' << number;
    }
}

// The game waits on the login page of a server over https that knows one account. Its debug lines are on.
class AccountsTest : public support::GameFixture {
protected:
    // The order matters: the handler is in place before the server listens, and the settings need
    // the address that exists only once it does. The last line returns when the login page is up,
    // so each test starts there.
    void SetUp() override {
        server.Post("/ucenter/user/(.*)", [this](const auto& in, auto& out) {
            // A 307 asks the client to repeat the same request, body and password included, at the
            // new address. A request redirected here is not recorded in requests.
            if (redirectTo) return out.set_redirect(*redirectTo, 307);
            out.body = Answer(in);
        });
        site.emplace(server);
        WriteSettings(true);
        // The server shows a certificate made for the test, which the client accepts only when
        // told of it.
        Engine::Get().Web().SetExtraCaFile(certificate.File());
        EncryptedPrefs::SetInt("PlotIndex", 1);
        SwitchLogOn();
        Until("UI/QuroPass");
    }

    // Runs on a thread of the server. It waits for hold before it takes the lock, and it records a
    // request before choosing the reply, so refused requests are counted too.
    std::string Answer(const httplib::Request& request) {
        if (hold.valid()) hold.wait();
        const std::lock_guard lock(mutex);
        const std::string page = request.matches[1];
        requests.push_back(page + " " + request.body);
        if (fixedReply) return *fixedReply;
        // From here on the server reports the card as bound, also to a later login.
        if (page == "bind_card") isBound = true;
        if (page == "login_with_username" && request.get_param_value("pwd") != "s3cret+") {
            return R"({"code":7,"msg":"Wrong password"})";
        }
        JObject data{{"open_id", "42"}, {"token", "t0ken"}, {"id_card", isBound}};
        // Only a login leaves these two out, as the player has just supplied them; a visitor
        // learns of the new account from this answer.
        if (page != "login_with_username") data.Merge({{"username", "poppy_1"}, {"password", "s3cret+"}});
        return JObject{{"code", 0}, {"data", data}}.ToString();
    }

    // Without an address the settings point at the test's own server. Another address lets a test
    // send the game elsewhere.
    void WriteSettings(bool useQuro, std::optional<std::string> accountUrl = {}) {
        const JObject settings{{"UseQuro", useQuro},
                               {"QuroAppID", "cats"},
                               {"AccountURL", accountUrl.value_or(site->Url("", "https://localhost"))},
                               {"UserCenterURL", "https://centre.example"}};
        ASSERT_TRUE(WriteFile(Home() / "settings.json", settings.ToString()));
    }
    // The file is enciphered, as the game expects it to be, and put in place of the shipped one.
    // The log has to be on for the tests that search it for secrets.
    static void SwitchLogOn() {
        Assets::Mount({{"resources/ClientConfig.txt", DESUtil::DefaultEncrypt(R"({"Log":true,"SupportIAP":true})")}});
    }
    // The certificate and the mounted configuration are set up anew for the new session, before
    // the login page can send anything.
    void StartAgain() {
        Quit();
        session.Restart();
        Engine::Get().Web().SetExtraCaFile(certificate.File());
        SwitchLogOn();
        Until("UI/QuroPass");
    }
    void Fill(std::string_view field, std::string text) {
        Tap(field);
        session.Type(std::move(text));
        Press(Key::Return);
    }
    // Waits until no web request is pending and then lets a few frames pass, in which the screens
    // can act on the answer.
    void Settle() {
        ASSERT_TRUE(session.WaitFor([] { return Engine::Get().Web().IsIdle(); }, 30));
        Frames(3);
    }
    void Send(std::string_view button) {
        Tap(button);
        Settle();
    }
    // Puts in a host that notes the address in "opened" instead of starting a browser.
    void WatchBrowser() {
        desktop::HostSetup host = desktop::HostSetup::Within(Home());
        host.openBrowser = [this](const std::string& address) { opened = address; };
        NativeHost::Install(std::make_unique<desktop::DesktopHost>(host));
    }

    std::string opened;
    // Guards what the server's threads share in Answer. The tests read requests after Settle, when
    // no request is under way.
    std::mutex mutex;
    std::vector<std::string> requests;
    // While set, it replaces the normal answer to every page.
    std::optional<std::string> fixedReply;
    // A future that was never assigned is not valid, and then Answer does not wait.
    std::shared_future<void> hold;
    std::optional<std::string> redirectTo;
    bool isBound = false;
    // Declared before the server, which is built from it. Members go in reverse order, so the
    // listener ends before the server, and the server before the state that its handler uses.
    const support::Certificate certificate;
    httplib::SSLServer server{certificate.Public(), certificate.Key()};
    std::optional<support::Listening> site;
};

TEST_F(AccountsTest, RegisterBindAndLogInByItselfWithNoSecretInTheLog) {
    Tap("Register");
    Fill("Username", "poppy_1");
    Fill("Password", "s3cret+");
    Fill("Repeat", "s3cret+");
    Send("Submit");
    // Without consent the form is refused, and the requests compared at the end show that nothing
    // was sent.
    EXPECT_TRUE(ShowsKey("UI_QUROPASSUI_DOCHECK"));
    Tap("RegisterPage/Agree");
    Send("Submit");
    // The account exists now, but the game stays closed until a card is bound.
    EXPECT_FALSE(IsOpen("UI/MainBoard"));

    Fill("CardName", "王小明");
    Fill("CardNumber", "11010519491231002X");
    Send("Submit");
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
    EXPECT_FALSE(IsOpen("UI/LoginBoard") || IsOpen("UI/QuroPass"));

    // The stored account switches the service on by itself.
    WriteSettings(false);
    StartAgain();
    EXPECT_EQ(Client::Ins->Login->LoginData.value().ToString(),
              R"({"type":"quro","appid":"cats","openid":"42","token":"t0ken"})");
    Send("Submit");
    EXPECT_TRUE(IsOpen("UI/MainBoard")) << "the page was filled in and agreed to";

    // The plus sign has to travel as %2B, since a bare one in a form means a space.
    const auto credentials = [](std::string page) {
        return testing::MatchesRegex(page + " username=poppy_1&pwd=s3cret%2B&appid=cats&device=[^&]+&version=1000000");
    };
    EXPECT_THAT(requests, testing::ElementsAre(
                              credentials("register_with_username"),
                              "bind_card cardname=%E7%8E%8B%E5%B0%8F%E6%98%8E&cardid=11010519491231002X&token=t0ken",
                              credentials("login_with_username"), credentials("login_with_username")));
    // Proves that the log is on and covers these requests; without it, finding no secret would
    // mean nothing.
    ASSERT_TRUE(Logged("[QuroPass] BindCard: 0"));
    // The password is searched without its plus sign, so the encoded form is found as well.
    for (const char* secret : {"s3cret", "t0ken", "王小明", "110105"}) EXPECT_FALSE(Logged(secret)) << secret;
}

TEST_F(AccountsTest, AVisitorGivesNoConsentAndIsAskedToBindAtTheNextStart) {
    Send("Visitor");
    EXPECT_FALSE(QuroPassLogin::UserAgree());
    StartAgain();
    EXPECT_TRUE(Client::IsInited());
    Fill("CardName", "王小明");
    Fill("CardNumber", "110105491231002");
    // A refusal without a message of its own, so the page falls back on its general text.
    fixedReply = R"({"code":3})";
    Send("BindPage/Submit");
    EXPECT_TRUE(ShowsKey("QuroPass_BindFailed"));
    EXPECT_FALSE(QuroPassLogin::Current().isBindCard);
}

TEST_F(AccountsTest, EveryFailureIsToldAndLeavesThePageOpen) {
    Fill("Username", "poppy_1");
    Fill("Password", "guess");
    Tap("LoginPage/Agree");
    Send("Submit");
    EXPECT_TRUE(Shows("Wrong password"));
    // Three failures in turn: a refusal with a message, a reply that is not JSON, and, once the
    // listener is gone, no reply at all. Each is sent from the same page, which must therefore
    // still be open.
    fixedReply = "<html>";
    Send("Submit");
    EXPECT_TRUE(ShowsKey("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK"));
    site.reset();
    Send("Submit");
    EXPECT_TRUE(ShowsKey("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK_1"));
    EXPECT_EQ(QuroPassLogin::Username(), "");
}

TEST_F(AccountsTest, APasswordFollowsNoRedirectAndNeverGoesInTheClear) {
    // Atomic because the handlers of two servers count in it from their own threads.
    std::atomic<int> stolen = 0;
    httplib::SSLServer thief{certificate.Public(), certificate.Key()};
    httplib::Server plain;
    for (httplib::Server* other : {static_cast<httplib::Server*>(&thief), &plain}) {
        other->Post(".*", [&](const auto&, auto& out) {
            ++stolen;
            out.body = R"({"code":0,"data":{"open_id":"1","token":"x"}})";
        });
    }
    // Declared after the servers, so the listeners end before them.
    const support::Listening thieves(thief), inTheClear(plain);
    // This server uses the certificate that the client already accepts, so a count of zero shows
    // that the redirect was refused and not that the connection failed.
    redirectTo = thieves.Url("/take", "https://localhost");
    Fill("Username", "poppy_1");
    Fill("Password", "s3cret+");
    Tap("LoginPage/Agree");
    Send("Submit");
    EXPECT_TRUE(ShowsKey("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK_1"));

    // The second half gives a plain http address in the settings. The failure must come before the
    // password is sent, so stolen stays at zero.
    WriteSettings(true, inTheClear.Url());
    StartAgain();
    Fill("Username", "poppy_1");
    Fill("Password", "s3cret+");
    Send("Submit");
    EXPECT_TRUE(ShowsKey("GAMECLIENT_QUROPASSLOGIN_REQUESTCALLBACK_1"));
    EXPECT_EQ(stolen, 0);
    EXPECT_FALSE(Client::Ins->Login->LoginData);
}

TEST_F(AccountsTest, LeavingTheAccountScreenBringsBackTheBoard) {
    Press(Key::Escape);
    Wait(.5f);
    EXPECT_TRUE(ShowsKey("LoginBoard_Failed"));
    // Consent is on at this point: the first tap takes it away, which is why Login is refused, and
    // the tap further down gives it back.
    Tap("Agree");
    Tap("Login");
    Wait(.5f);
    EXPECT_TRUE(ShowsKey("LoginBoard_AgreeFirst"));
    EXPECT_FALSE(IsOpen("UI/QuroPass"));
    Tap("Agree");
    Tap("Login");
    EXPECT_TRUE(IsOpen("UI/QuroPass"));
}

TEST_F(AccountsTest, ALateAnswerClosesOnlyItsOwnScreenAndTapsMeanwhileSendNothing) {
    std::promise<void> release;
    // Set before the tap, so the server holds its answer back until the promise is kept.
    hold = release.get_future();
    // With a card bound already, the visitor goes straight to the main board.
    isBound = true;
    Wait(1);
    // The place is looked up once, before the first tap, so the second lands on the same spot
    // whatever the screen shows by then. It must not lead to a second request.
    const Vec2 visitor = playtest::FindControl("Visitor").value();
    session.Tap(visitor);
    session.Tap(visitor);
    // Opens on top of the waiting login screen. The late answer has to close the screen beneath it
    // and leave this dialog in front.
    CommonDialog::Alert("Meanwhile");
    release.set_value();
    Settle();

    EXPECT_EQ(requests.size(), 1u);
    EXPECT_FALSE(IsOpen("UI/LoginBoard"));
    const std::vector<UIGroup> groups = ModMenu::Ins()->Groups();
    EXPECT_TRUE(groups.at(0).Objects().back()->Get<CommonDialog>());
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
}

TEST_F(AccountsTest, TheAboutPageLinksToTheTermsAndThePrivacyPolicy) {
    WatchBrowser();
    // Opens the page directly; both links are built from the account address in the settings.
    QuroPassUI::Show("cats", {}, QuroPassUIType::About);
    Tap("AboutPage/Terms");
    EXPECT_EQ(opened, site->Url("", "https://localhost") + "/ucenter/user/license.html");
    Tap("AboutPage/Privacy");
    EXPECT_EQ(opened, site->Url("", "https://localhost") + "/ucenter/user/privacy.html");
}

TEST_F(AccountsTest, BothChinesesNameTheDocumentsInBookMarks) {
    for (const LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht}) {
        // Chosen before the restart, so the login page comes up in that language.
        Localization::Choose(language);
        StartAgain();
        Wait(1);
        EXPECT_TRUE(ShowsKey("QuroPass_TermsTitle")) << static_cast<int>(language);
        EXPECT_FALSE(Shows("&")) << static_cast<int>(language);
    }
}

TEST_F(AccountsTest, TheUserCentreOpensInTheBrowserOrAsACodeOnTelevision) {
    Send("Visitor");
    WatchBrowser();
    Client::Ins->Login->OpenUserCenter();
    // The data is JSON in percent encoding, %7B and %7D being its braces. The pattern allows no
    // bare quote or brace between them, so the whole of it has to be encoded.
    EXPECT_THAT(opened,
                testing::MatchesRegex("https://centre.example/user/my.html\\?data=%7B[^\"{}]*t0ken[^\"{}]*%7D"));

    // The same call now has to show a code to scan instead of opening an address.
    Client::Ins->Config.TVMode = true;
    Client::Ins->Login->OpenUserCenter();
    EXPECT_TRUE(IsOpen("UI/QRCodeDialog"));
}

}  // namespace
}  // namespace client
