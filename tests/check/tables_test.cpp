// Runs the build's content check on a copy of the tables in which some rows are spoiled.
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "support/temporary_folder.h"

namespace {

// The first occurrence of "sound" in the table is replaced by "spoiled", and "report" is what must
// follow the file and line in the output.
struct Fault {
    std::string table, sound, spoiled, report;
};

TEST(TableCheck, ReportsEachSpoiledRowWithItsFileAndLine) {
    // The digit in the AddMail case is put in front of the number already there, so the report
    // text ends at the 9 and matches the beginning of the longer number. The RoomData case
    // replaces its text with itself: that row becomes wrong through FixedDecorate, where 302 has
    // turned into 301.
    const Fault faults[] = {
        {"CatData", R"("CatId": 104)", R"("CatId": 109)", R"(row 2, "CatId": there is no template "Cat/Cat_109")"},
        {"FixedDecorate", R"("DecorateId": 302)", R"("DecorateId": 301)", R"(row 2, "DecorateId": 301 is there twice)"},
        {"SpinData", R"("ItemId": 101)", R"("ItemId": 7)", R"(row 1, "ItemId": 7 is not a kind that it can be)"},
        {"SignData", R"("Amount")", R"("Count")", R"(row 1, "Amount": is missing)"},
        {"MailData", "Mail_102", "Mail_0", R"(row 2, "DescKey": there is no text "Mail_0")"},
        {"PlotStepData", R"("AddMail": )", R"("AddMail": 9)",
         R"(row 68, "AddMail": MailData has no row with "MailId" 9)"},
        {"OfflineIAP", R"("Product_Vip")", R"("Vip")", R"(row 14, "name": there is no text "Vip")"},
        {"CatDecorateData", R"("Id": 101)", R"("Id": 99)", R"(row 1, "Id": there is no picture "CatDecorate/99")"},
        {"RoomData", R"("RoomId": 102)", R"("RoomId": 102)", "FixedDecorate does not give it its template's slot"},
    };
    const engine::Engine running({});
    const support::TemporaryFolder project;
    std::filesystem::create_directories(project / "src");
    std::filesystem::create_directories(project / "data/tables");
    // The bake copies the tables as they are.
    for (const auto& baked : std::filesystem::directory_iterator(engine::Assets::Folder() / "resources")) {
        // Folders are skipped, so only the files directly in the folder are copied, with the .json
        // ending of the sources.
        if (!baked.is_regular_file()) continue;
        std::filesystem::copy(baked, project / "data/tables" / baked.path().filename().replace_extension(".json"));
    }

    std::vector<std::string> expected;
    for (const Fault& fault : faults) {
        const std::string file = "data/tables/" + fault.table + ".json";
        std::string text = engine::ReadFile(project / file).value();
        const std::size_t at = text.find(fault.sound);
        // Stops the test when the table no longer contains the text, as nothing would be spoiled
        // then.
        ASSERT_NE(at, text.npos) << file;
        const auto line = std::ranges::count(text.substr(0, at), '\n') + 1;
        expected.push_back(fmt::format("{}:{}: {}", file, line, fault.report));
        ASSERT_TRUE(engine::WriteFileUnsynced(project / file, text.replace(at, fault.sound.size(), fault.spoiled)));
    }

    const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("check_content");
    // The check reports on its error stream, which is collected in a file within the project.
    const std::string command = fmt::format("'{0}' '{1}' 2> '{1}/report'", program.string(), project.Path().string());
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string report = engine::ReadFile(project / "report").value();
    // Other messages may stand between the expected ones, and their order does not matter.
    for (const std::string& line : expected) EXPECT_THAT(report, testing::HasSubstr(line));
}

}  // namespace
