#include "client/analytics/analytcs_module.h"

#include "client/core/client.h"
#include "client/native/native_module.h"

namespace client {

using namespace framework;

void AnalytcsModule::Init(engine::Action done) {
    Client::Ins->Native->RequestTracking(nullptr);
    done();
}

void AnalytcsModule::Event(std::string_view id, const JObject& parameters) {
    EventParameters sent;
    for (const std::string& name : parameters.Keys()) {
        const JToken value = parameters[name];
        if (!value.IsNumber()) {
            sent.emplace_back(name, value.ToString());
        } else if (std::holds_alternative<int>(value.AsValue())) {
            sent.emplace_back(name, value.AsInt());
        } else {
            sent.emplace_back(name, value.AsDouble());
        }
    }
    Client::Ins->Native->ReportEvent(id, sent);
}

}  // namespace client
