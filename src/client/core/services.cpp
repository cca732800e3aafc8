#include "client/core/services.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "engine/system/engine.h"
#include "framework/common/timer.h"
#include "framework/storage/encrypted_prefs.h"

namespace client {

using namespace engine;

namespace {

constexpr float SaveInterval = 60;

struct Registry {
    std::vector<std::unique_ptr<IOnlyLoadService>> services;
    // Those of a load that failed: their timers may still run, so they live on, unused, until the run ends.
    std::vector<std::unique_ptr<IOnlyLoadService>> retired;
    std::vector<IService*> serviceList;
    bool loaded = false;
    bool saveRequested = false;
};

class AutoSave : public Component {
protected:
    void OnCreate() override {
        framework::Timer::LoopTask(Services::SaveServices, SaveInterval);
        framework::EncryptedPrefs::OnWritten().Add(this, Services::RequestSave);
        Engine::Get().beforeCommit.Add(this, [] {
            if (PerRun<Registry>().saveRequested) Services::SaveServices();
        });
    }

    void OnApplicationPause(bool paused) override {
        if (paused) Services::SaveServices();
    }

    void OnApplicationQuit() override { Services::SaveServices(); }
};

}  // namespace

void Services::LoadServices(const Action& addServices) {
    if (IsLoaded()) return;
    try {
        addServices();
    } catch (...) {
        // So that a second try, on other tables, starts from nothing.
        Registry& registry = PerRun<Registry>();
        std::ranges::move(registry.services, std::back_inserter(registry.retired));
        registry.services.clear();
        registry.serviceList.clear();
        throw;
    }
    PerRun<Registry>().loaded = true;

    Object* object = Object::Create("Services[auto]");
    Scene::Get().KeepAcrossLoads(object);
    object->Add<AutoSave>();
}

bool Services::IsLoaded() {
    return PerRun<Registry>().loaded;
}

void Services::Adopt(std::unique_ptr<IOnlyLoadService> service) {
    Registry& registry = PerRun<Registry>();
    IOnlyLoadService* adopted = registry.services.emplace_back(std::move(service)).get();
    adopted->Load();
    if (auto* savable = dynamic_cast<IService*>(adopted)) registry.serviceList.push_back(savable);
}

void Services::SaveServices() {
    if (!IsLoaded()) return;
    Registry& registry = PerRun<Registry>();
    for (IService* service : registry.serviceList) Guarded([&] { service->Save(); });
    registry.saveRequested = false;  // The services' own writes have just asked again.
}

void Services::RequestSave() {
    PerRun<Registry>().saveRequested = true;
}

}  // namespace client
