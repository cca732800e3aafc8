/*
 * Checks how downloaded bundles take the place of built-in resources, and how the built-in ones
 * come back when a bundle is broken, too big or of the wrong shape. A test writes a bundle into
 * the Update folder, has the download folder read again and then loads by the ordinary resource
 * name. Refused bundles are logged, and most of the tests also find them moved to Update/broken,
 * where a request for the file no longer sees them. The last tests cover waiting callbacks and the
 * cache of files fetched by address.
 */
#include "framework/resources/resources.h"

#include <httplib.h>

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "framework/common/utils.h"
#include "framework/framework_types.h"
#include "framework/json/json.h"
#include "framework/tables/table_rules.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace framework {
namespace {

// The booster shelf's rules, as far as these tests need them.
constexpr Member ShelfMembers[] = {
    {.name = "BuyItemId", .least = 1},
    {.name = "BuyAmount", .least = 1, .most = 100},
    {.name = "CostItemId", .least = 1},
    {.name = "UnitAmount", .least = 1, .most = 1000},
    {.name = "Discount", .least = 1, .most = 100},
};
// An empty table breaks these rules, as does a row with a member missing or out of range.
constexpr TableRules ShelfRules{.name = "ShopGamePropData", .members = ShelfMembers, .leastRows = 1};

class ResourcesTest : public support::EngineFixture {
protected:
    // Starts the engine anew with its data in the temporary folder. Types and rules are registered
    // after that, and before a test loads anything.
    ResourcesTest() {
        running.emplace(EngineSetup{.dataFolder = folder.Path()});
        framework::RegisterTypes();
        TableRules::Add(ShelfRules);
    }
    // The folder belongs to this class and would be destroyed before the base class's engine, so
    // the engine is shut down here while its data folder still exists.
    ~ResourcesTest() override { running.reset(); }

    // A bundle is one line of JSON followed by the raw content. The line names the assets and
    // gives each file's length in bytes, for example 9 for <Object/>, so a cut-off file can be
    // told from a whole one.
    static std::string BundleOf(std::string_view asset, std::string_view file, const std::string& content) {
        const JObject contents{{"Assets", JArray{asset}}, {"Files", JObject{{file, std::ssize(content)}}}};
        return contents.ToString() + "\n" + content;
    }
    // The folder is read again after the write so that the new file becomes known. A failed ASSERT
    // leaves only this helper, and the test itself goes on.
    void Download(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(WriteFile(folder.Path() / "Update" / name, bytes));
        ResManager::Ins().ReadDownloadDir();
    }

    support::TemporaryFolder folder;
};

TEST_F(ResourcesTest, ADownloadStandsInForTheBuiltInResource) {
    // In a download's file name _!_ stands for the slash of the resource name, so this file
    // answers for UI/AlphaBg.
    Download("UI_!_AlphaBg", BundleOf("AlphaBg", "templates/UI/AlphaBg.xml", R"(<Object name="Patched"/>)"));
    EXPECT_EQ(UResources::Load<Template>("UI/AlphaBg")->Instantiate()->Name(), "Patched");

    bool calledAtOnce = false;
    // The template was loaded just above, so the callback must come before LoadAsync returns; no
    // frame runs in this test.
    UResources::LoadAsync<Template>("UI/AlphaBg", Unowned(), [&](const Template*) { calledAtOnce = true; });
    EXPECT_TRUE(calledAtOnce);
}

TEST_F(ResourcesTest, ADownloadedSceneCanBeLoadedOnceItIsAskedFor) {
    Download("Fair", BundleOf("Fair", "templates/Scenes/Fair.xml", "<Object/>"));
    std::string answers;
    // Stage and Moon are answered ahead of Fair although Fair was asked for first. Both requests
    // for Fair get their own answer.
    for (const char* scene : {"Fair", "Stage", "Moon", "Fair"}) {
        UResources::ReqSceneAsync(scene,
                                  [&, scene](bool canLoad) { answers += fmt::format("{}={} ", scene, canLoad); });
    }
    RunFrames(2);
    EXPECT_EQ(answers, "Stage=true Moon=false Fair=true Fair=true ");
}

TEST_F(ResourcesTest, ALowScreenGetsTheSmallReplacementPicture) {
    const auto png = [](int side) { return Bitmap(IVec2(side), {0, 0, 0, 255}).EncodePng(); };
    // The pictures are PNG bytes under .txt names. Their sides of 8 and 4 tell which of the two
    // was loaded.
    Assets::Mount({{"resources/Cat.txt", png(8)}, {"resources/360p/Cat.txt", png(4)}});
    // 700 is the lowest height that still gets the normal picture; 699 already takes the one from
    // 360p.
    for (const auto& [height, side] : {std::pair(700, 8), std::pair(699, 4)}) {
        running->SetScreenSize({400, height});
        const Object* object = Make(R"(<Object><Image/><ResourceManager>
            <ReplacementTexture TextAssetPath="Cat" TextureRef="#"/></ResourceManager></Object>)");
        RunFrames(2);
        EXPECT_EQ(object->Get<Image>()->sprite.Size().x, side);
    }
}

TEST_F(ResourcesTest, ABrokenDownloadGivesWayToTheBuiltInResource) {
    const Template* builtIn = UResources::Load<Template>("UI/AlphaBg");
    const auto bundle = [](const std::string& xml) { return BundleOf("AlphaBg", "templates/UI/AlphaBg.xml", xml); };
    const std::string whole = bundle("<Object/>");
    std::string deep;
    // Well-formed but nested 50,000 deep: it has to be refused like the others, not followed down
    // until the stack runs out.
    for (int i = 0; i < 50'000; ++i) deep += "<Object>";
    for (int i = 0; i < 50'000; ++i) deep += "</Object>";
    // In order: no header line, the last byte missing, XML cut off, an unknown component, nesting
    // too deep, and a bundle that lists another asset than the one its name promises.
    for (const std::string& bytes : {std::string("garbage\n"), whole.substr(0, whole.size() - 1), bundle("<Object"),
                                     bundle("<Object><NoSuchComponent/></Object>"), bundle(deep),
                                     BundleOf("Other", "templates/UI/AlphaBg.xml", R"(<Object name="Patched"/>)")}) {
        Download("UI_!_AlphaBg", bytes);
        const Template* loaded = nullptr;
        UResources::LoadAsync<Template>("UI/AlphaBg", Unowned(), [&](const Template* found) { loaded = found; });
        RunFrames(2);
        // Compares pointers, so the answer must be the very template that was loaded before the
        // download, not an equal one.
        EXPECT_EQ(loaded, builtIn) << bytes.substr(0, 80);
        ExpectError("UI_!_AlphaBg is broken");
        EXPECT_TRUE(std::filesystem::exists(folder / "Update/broken/UI_!_AlphaBg"));
        EXPECT_EQ(UResources::ReqFile("UI_!_AlphaBg"), std::nullopt);
    }
}

constexpr std::string_view ShopRow =
    R"({"BuyItemId": 301, "BuyAmount": 3, "CostItemId": 101, "UnitAmount": 200, "Discount": 90})";

TEST_F(ResourcesTest, ADownloadedTableThatDoesNotReadOrHasAnotherShapeIsSetAsideForTheBuiltInOne) {
    const std::string builtIn = Utils::GetLocalJson("ShopGamePropData").ToString();
    // Replaces text in a valid row, so each pattern must occur there just once: "3," hits
    // BuyAmount alone, since 301 is followed by a comma only after its 1.
    const auto changed = [](std::string_view from, std::string_view to) {
        return "[" + ReplaceAll(std::string(ShopRow), from, to) + "]";
    };
    std::string emptyRows = "[{}";
    for (int i = 1; i < 300'000; ++i) emptyRows += ",{}";
    // These fail at different stages: text that does not parse, a top level that is no array, too
    // few rows, rows without their members, a number given as text or as an array, a key with a
    // byte that is not UTF-8, and finally the contents of another table.
    const std::string cases[] = {
        "[{",
        "",
        "1e999",
        "{}",
        "[]",
        "[{}]",
        "[null,null]",
        emptyRows + "]",
        changed("301", R"("301")"),
        changed("3,", "[3],"),
        changed("BuyItemId", "Buy\xffItemId"),
        *Assets::ReadText("LevelHardData"),
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.substr(0, 80));
        Download("ShopGamePropData", BundleOf("ShopGamePropData", "resources/ShopGamePropData.txt", content));
        // The whole table must equal the built-in one; no row of the download may be mixed in.
        EXPECT_EQ(Utils::GetLocalJson("ShopGamePropData").ToString(), builtIn);
        ExpectError("ShopGamePropData does not load");
        EXPECT_TRUE(std::filesystem::exists(folder / "Update/broken/ShopGamePropData"));
        EXPECT_EQ(UResources::ReqFile("ShopGamePropData"), std::nullopt);
    }
}

TEST_F(ResourcesTest, ADownloadedTableMayChangeValuesAndAddRowsAndMembers) {
    // The replacement changes UnitAmount to 250 and slips in a Badge member that the rules do not
    // name.
    const std::string row = ReplaceAll(std::string(ShopRow), "200", R"(250, "Badge": "New")");
    // The same row appears twice and is accepted, because reading the JSON checks shape and ranges
    // but not whether keys repeat.
    Download("ShopGamePropData", BundleOf("ShopGamePropData", "resources/ShopGamePropData.txt",
                                          fmt::format("[{},{},{}]", row, ShopRow, ShopRow)));
    const JToken table = Utils::GetLocalJson("ShopGamePropData");
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table[0]["UnitAmount"].AsInt(), 250);
}

TEST_F(ResourcesTest, ADownloadedTableWithoutRulesIsNotTaken) {
    const std::string builtIn = Utils::GetLocalJson("ShopCoinData").ToString();
    // The bundle itself is well formed. It is refused because the fixture adds rules for
    // ShopGamePropData alone.
    Download("ShopCoinData", BundleOf("ShopCoinData", "resources/ShopCoinData.txt", "[]"));
    EXPECT_EQ(Utils::GetLocalJson("ShopCoinData").ToString(), builtIn);
    ExpectError("no rules say what its rows must hold");
}

// A record of the shop's boosters, keyed by what it sells.
struct Offer {
    int item;
    explicit Offer(const JToken& row) : item(row["BuyItemId"].AsInt()) {}
};

TEST_F(ResourcesTest, ADownloadedTableThatItsRecordsCannotBeMadeOfGivesWayToTheBuiltInOne) {
    // Counted before the download arrives, so that the built-in number of records is there to
    // compare with.
    const std::size_t builtIn = Utils::GetKeyedRows("ShopGamePropData", &Offer::item).size();
    // Of the right shape, but selling one thing twice.
    Download("ShopGamePropData",
             BundleOf("ShopGamePropData", "resources/ShopGamePropData.txt", fmt::format("[{},{}]", ShopRow, ShopRow)));
    // The rows pass the rules and fail only when the records are keyed by item, so the fallback
    // has to work at this later stage as well.
    EXPECT_EQ(Utils::GetKeyedRows("ShopGamePropData", &Offer::item).size(), builtIn);
    ExpectError("ShopGamePropData lists 301 twice");
    EXPECT_TRUE(std::filesystem::exists(folder / "Update/broken/ShopGamePropData"));
}

TEST_F(ResourcesTest, ADownloadThatDoesNotListItsOwnTableIsSetAsideForTheBuiltInOne) {
    const std::string builtIn = Utils::GetLocalJson("ShopCoinData").ToString();
    // The file inside is the right one, but the header lists another asset, and that alone is
    // enough to refuse it.
    Download("ShopCoinData", BundleOf("Nothing", "resources/ShopCoinData.txt", "[]"));
    EXPECT_EQ(Utils::GetLocalJson("ShopCoinData").ToString(), builtIn);
    ExpectError("ShopCoinData is broken");
    EXPECT_TRUE(std::filesystem::exists(folder / "Update/broken/ShopCoinData"));
}

TEST_F(ResourcesTest, ADownloadBiggerThanAnyResourceIsNotRead) {
    const Template* builtIn = UResources::Load<Template>("UI/AlphaBg");
    Download("UI_!_AlphaBg", BundleOf("AlphaBg", "templates/UI/AlphaBg.xml", R"(<Object name="Patched"/>)"));
    // Grows the file to one byte over the limit after the folder was read, so the size has to be
    // checked when the file is loaded.
    std::filesystem::resize_file(folder / "Update/UI_!_AlphaBg", ResManager::MostDownloadBytes + 1);
    EXPECT_EQ(UResources::Load<Template>("UI/AlphaBg"), builtIn);
    Download("language", "");
    std::filesystem::resize_file(folder / "Update/language", ResManager::MostDownloadBytes + 1);
    EXPECT_FALSE(UResources::LoadStreamingAsset("language.txt").Succeeded());
}

TEST_F(ResourcesTest, EveryLivingWaiterIsAnsweredInOrder) {
    std::string calls;
    const auto wait = [&](Owner owner, std::string word) {
        // The word is copied into the callback because the parameter is gone by the time the
        // sprite arrives.
        UResources::LoadAsync<Sprite>("Common/Cloth", owner, [&, word](const Sprite& sprite) {
            calls += sprite ? word : "?";
            if (word == "a") throw std::runtime_error("failing waiter");
        });
    };
    Object* gone = Object::Create("Gone");
    wait(Unowned(), "a");
    wait(gone, "b");
    wait(Unowned(), "c");
    // Its owner dies before the answer, so b must be skipped. The failure in a must not keep c
    // from its turn.
    gone->DestroyNow();
    EXPECT_EQ(calls, "");
    RunFrames(2);
    EXPECT_EQ(calls, "ac");
    ExpectError("failing waiter");
}

TEST_F(ResourcesTest, TheCacheAnswersForAnAddressOnceItIsSaved) {
    httplib::Server server;
    server.Get("/ad", [](const auto&, auto& response) { response.set_content("picture", "text/plain"); });
    // The system picks a free port, so the address is known only after binding; listening then
    // blocks and needs a thread of its own.
    const std::string url = fmt::format("http://127.0.0.1:{}/ad", server.bind_to_any_port("127.0.0.1"));
    std::thread listener([&] { server.listen_after_bind(); });
    const std::string dir = folder.Path() / "ads/";
    const Fetch fetched = UResources::LoadAsset(dir, url);
    // With the server gone, a later successful load can only come from the cache, and a load after
    // the removal has to fail.
    server.stop();
    listener.join();

    EXPECT_TRUE(UResources::SaveAsset(dir, url, fetched));
    // Saving an address a second time reports success but keeps the first bytes.
    EXPECT_TRUE(UResources::SaveAsset(dir, url, {.bytes = "newer"}));
    EXPECT_EQ(UResources::LoadAsset(dir, url).bytes, "picture");
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(UResources::LoadAsset(dir, url).Succeeded());
}

TEST(UrlCache, FileNamesComeFromAWrappingHashOfUtf16Units) {
    // 猫 is one UTF-16 unit but three bytes in UTF-8, so hashing bytes would give another name. The
    // name must stay stable, or files cached earlier would no longer be found.
    EXPECT_EQ(UResources::CacheFile("ads/", "http://example.test/猫.png"), "ads/468655017");
}

}  // namespace
}  // namespace framework
