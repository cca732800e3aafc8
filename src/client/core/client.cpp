#include "client/core/client.h"

#include "client/accounts/login_module.h"
#include "client/ads/ads_module.h"
#include "client/analytics/analytcs_module.h"
#include "client/core/async_ext.h"
#include "client/events/event_module.h"
#include "client/native/native_module.h"
#include "client/notifications/notification_module.h"
#include "client/platform/iap_module.h"
#include "client/word_filter/word_filter_module.h"
#include "engine/scene/scene.h"

namespace client {

using namespace engine;

Client* Client::Create() {
    Object* object = Object::Create("Client");
    Scene::Get().KeepAcrossLoads(object);
    Ins = object->Add<Client>();
    return Ins;
}

void Client::OnCreate() {
    Config.Load();
}

template <class T>
void Client::AddModule(Ref<T>& module) {
    auto made = std::make_unique<T>();
    module = made.get();
    modList.push_back(std::move(made));
}

void Client::AddModules() {
    AddModule(Native);
    AddModule(Event);
    AddModule(Ads);
    AddModule(Analytcs);
    AddModule(Login);
    AddModule(IAP);
    AddModule(Notification);
    AddModule(WordFilter);
}

void Client::Init(Action completion) {
    Log::Info("客户端开始初始化");
    AddModules();

    std::vector<Ref<BaseModule>> modules;
    for (const auto& module : modList) modules.emplace_back(module.get());
    const auto start = [](const Ref<BaseModule>& module, Action next) { module->Init(std::move(next)); };
    AsyncExt::ForEachAsync(std::move(modules), start, Bind(this, [this, completion] {
                               for (const auto& module : modList) module->Ready();
                               Log::Info("客户端初始化结束");
                               if (completion) completion();
                               inited = true;
                           }));
}

void Client::OnApplicationPause(bool paused) {
    if (!inited) return;
    if (paused) return Notification->Register();
    Notification->Clean();
}

void Client::RestartGame() {
    for (Object* root : Scene::Get().SceneRoots()) root->Destroy();
    Destroy();
    Scene::Get().Load("Menu");
}

void Client::Destroy() {
    GetObject()->Destroy();
}

void Client::OnDestroy() {
    for (const auto& module : modList) module->Destroy();
    if (Ins == this) Ins = nullptr;
}

}  // namespace client
