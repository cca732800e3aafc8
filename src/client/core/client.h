// The root of the platform layer: the configuration and the modules, which start strictly one after another.
#pragma once

#include <memory>
#include <vector>

#include "client/core/base_module.h"
#include "client/core/client_config.h"
#include "engine/scene/component.h"

namespace client {

class AdsModule;
class AnalytcsModule;
class EventModule;
class IAPModule;
class LoginModule;
class NativeModule;
class NotificationModule;
class WordFilterModule;

class Client : public engine::Component {
public:
    static inline engine::Ref<Client> Ins;

    static Client* Create();
    // False until Init's completion has returned.
    static bool IsInited() { return Ins && Ins->inited; }

    void Init(engine::Action completion);
    // Ends the scene and this client and starts again. The services live on.
    void RestartGame();
    void Destroy();

    ClientConfig Config;
    engine::Ref<NativeModule> Native;
    engine::Ref<EventModule> Event;
    engine::Ref<AdsModule> Ads;
    engine::Ref<AnalytcsModule> Analytcs;
    engine::Ref<LoginModule> Login;
    engine::Ref<IAPModule> IAP;
    engine::Ref<NotificationModule> Notification;
    engine::Ref<WordFilterModule> WordFilter;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void AddModules();
    template <class T>
    void AddModule(engine::Ref<T>& module);

    std::vector<std::unique_ptr<BaseModule>> modList;
    bool inited = false;
};

}  // namespace client
