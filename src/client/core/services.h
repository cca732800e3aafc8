// The registry of the player services: `Services::Common->Level`. Include a service's own header to use it.
#pragma once

#include <memory>

#include "client/core/service.h"

namespace activities {
class AchievementService;
class ActivityService;
class FriendService;
class LuckyDrawService;
class MailService;
class OnlineBoxService;
class SignService;
class TaskService;
class TodayService;
}  // namespace activities

namespace economy {
class CommonService;
class MallService;
class PassportService;
class SavingPotService;
class StrengthService;
}  // namespace economy

namespace home {
class CatService;
class HouseService;
}  // namespace home

namespace story {
class PlotService;
}  // namespace story

namespace client {

class AdService;

class Services {
public:
    // In the order of their creation.
    static inline engine::Ref<AdService> Ad;
    static inline engine::Ref<economy::MallService> Mall;
    static inline engine::Ref<activities::TodayService> Today;
    static inline engine::Ref<activities::OnlineBoxService> OnlineBox;
    static inline engine::Ref<economy::SavingPotService> SavingPot;
    static inline engine::Ref<activities::SignService> Sign;
    static inline engine::Ref<economy::CommonService> Common;
    static inline engine::Ref<economy::StrengthService> Strength;
    static inline engine::Ref<activities::MailService> Mail;
    static inline engine::Ref<home::HouseService> House;
    static inline engine::Ref<home::CatService> Cat;
    static inline engine::Ref<activities::LuckyDrawService> LuckyDraw;
    static inline engine::Ref<activities::FriendService> Friend;
    static inline engine::Ref<economy::PassportService> Passport;
    static inline engine::Ref<activities::TaskService> Task;
    static inline engine::Ref<activities::AchievementService> Achievement;
    static inline engine::Ref<activities::ActivityService> Activity;
    static inline engine::Ref<story::PlotService> Plot;

    // Calls `addServices`, once in a run, and keeps the services saved from then on: every minute, on pause and on
    // quit. If it throws, nothing is ever saved.
    static void LoadServices(const engine::Action& addServices);
    static bool IsLoaded();

    template <class T>
    static void AddService(engine::Ref<T>& service) {
        auto made = std::make_unique<T>();
        service = made.get();
        Adopt(std::move(made));
    }

    static void SaveServices();
    // Saves at the end of this frame, so that goods reach the disk together with the marks that paid for them. Writing
    // an encrypted preference asks for this by itself.
    static void RequestSave();

private:
    static void Adopt(std::unique_ptr<IOnlyLoadService> service);
};

}  // namespace client
