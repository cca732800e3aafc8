// Finds and masks banned words in what a player has typed, even with other characters slipped between their letters.
#pragma once

#include <vector>

#include "client/core/base_module.h"

namespace client {

class WordFilterModule : public BaseModule {
public:
    // One word a line, and every line ends in CR LF.
    static constexpr const char* txtName = "WordFilter";

    void Init(engine::Action done) override;
    void Ready() override;

    // True when a word was found; nothing is before the list has loaded. `filterDeep` is the most characters that may
    // lie between two of a word's, and they are masked with it.
    bool Filter(std::string_view content, std::string& result, int filterDeep = 1, bool checkOnly = false,
                bool trim = false, std::string_view replacement = "*") const;

private:
    std::vector<std::string> filterWords;
};

}  // namespace client
