// Runs the real bake on sources that a test writes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temporary_folder.h"

class BakeFixture : public testing::Test {
protected:
    // A name may hold folders, such as "Levels/1.json"; they are made first, because a stream does
    // not create them.
    void Source(const std::string& name, const std::string& content) {
        const auto file = folder / "data" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

    void Sheet(const std::string& name, const std::string& body) {
        Source("art/" + name, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude")"
                              R"( data-atlas="Test">)" +
                                  body + "</svg>");
    }

    // What it printed is left in `log`.
    testing::AssertionResult Bake(const std::string& options = "") {
        // The bake program lies in the same folder as the running test; the link has to be
        // resolved before its last part is replaced.
        const std::string bake = std::filesystem::canonical("/proc/self/exe").replace_filename("bake");
        const bool succeeded = Shell("'" + bake +
                                     "' --source data --output out --cache cache"
                                     " --sound-font '" SOUND_FONT "' " +
                                     options + " >log 2>&1");
        log = Read("log");
        return testing::AssertionResult(succeeded) << log;
    }

    // True only when both the change of folder and the command end with status 0.
    bool Shell(const std::string& command) const {
        return std::system(("cd '" + folder.Path().string() + "' && " + command).c_str()) == 0;
    }

    // A file that does not exist reads as an empty string, just as an empty one does.
    std::string Read(const std::string& name) const {
        std::ostringstream content;
        content << std::ifstream(folder / name, std::ios::binary).rdbuf();
        return content.str();
    }

    support::TemporaryFolder folder;
    std::string log;
};
