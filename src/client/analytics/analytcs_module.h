// Passes what players do on to the host's analytics.
#pragma once

#include "client/core/base_module.h"
#include "framework/json/json.h"

namespace client {

class AnalytcsModule : public BaseModule {
public:
    void Init(engine::Action done) override;

    void SetAccount(const std::string& id, const std::string& name);
    // Texts and numbers are sent as they are, and any other value as its text.
    void Event(std::string_view id, const framework::JObject& parameters);
};

}  // namespace client
