#include "app/player_services.h"

#include "activities/friend/friend_service.h"
#include "activities/lucky_draw/lucky_draw_service.h"
#include "activities/mail/mail_service.h"
#include "activities/online_box/online_box_service.h"
#include "activities/postcards/achievement_service.h"
#include "activities/sign_in/activity_service.h"
#include "activities/sign_in/sign_service.h"
#include "activities/tasks/task_service.h"
#include "activities/today/today_service.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_service.h"
#include "economy/pass/passport_service.h"
#include "economy/pot/saving_pot_service.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "story/plot/plot_service.h"

namespace app {

using client::Services;

void AddPlayerServices() {
    // Each service loads before the next is made, and may lean on those above it: mail reads the last leave time from
    // the common service, the plot marks rooms cleaned through the houses.
    Services::AddService(Services::Ad);
    Services::AddService(Services::Mall);
    Services::AddService(Services::Today);
    Services::AddService(Services::OnlineBox);
    Services::AddService(Services::SavingPot);
    Services::AddService(Services::Sign);
    Services::AddService(Services::Common);
    Services::AddService(Services::Strength);
    Services::AddService(Services::Mail);
    Services::AddService(Services::House);
    Services::AddService(Services::Cat);
    Services::AddService(Services::LuckyDraw);
    Services::AddService(Services::Friend);
    Services::AddService(Services::Passport);
    Services::AddService(Services::Task);
    Services::AddService(Services::Achievement);
    Services::AddService(Services::Activity);
    Services::AddService(Services::Plot);
}

}  // namespace app
