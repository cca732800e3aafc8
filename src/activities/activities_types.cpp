#include "activities/activities_types.h"

#include "activities/friend/friend_tables.h"
#include "activities/mail/mail_tables.h"
#include "activities/online_box/online_box_tables.h"
#include "activities/sign_in/sign_tables.h"
#include "activities/tasks/task_tables.h"
#include "activities/wheel/spin_tables.h"

#include "activities/achievements/achievement_cells.h"
#include "activities/achievements/achievement_dialog.h"
#include "activities/achievements/task_tab.h"
#include "activities/friend/friend_coin_dialog.h"
#include "activities/friend/friend_markers.h"
#include "activities/lucky_draw/draw_item.h"
#include "activities/lucky_draw/lucky_draw_dialog.h"
#include "activities/mail/mail_dialog.h"
#include "activities/online_box/online_box.h"
#include "activities/online_box/online_box_dialog.h"
#include "activities/online_box/to_lucky_draw.h"
#include "activities/postcards/card_info_dialog.h"
#include "activities/postcards/post_card_dialog.h"
#include "activities/sign_in/activity_dialog.h"
#include "activities/sign_in/sign_dialog.h"
#include "activities/sign_in/sign_service.h"
#include "activities/tasks/event_record_dialog.h"
#include "activities/tasks/task_item.h"
#include "activities/wheel/spin_dialog.h"
#include "activities/wheel/up_spin_rate.h"
#include "engine/assets/type.h"

namespace activities {

using engine::Types;

void RegisterTypes() {
    for (const framework::TableRules* rules :
         {&tables::TaskRules, &tables::OnlineRewardRules, &tables::LuckyDrawRules, &tables::SpinRules,
          &tables::SignRules, &tables::ActivityRules, &tables::MailRules, &tables::VisitRules}) {
        framework::TableRules::Add(*rules);
    }
    Types::Register<AchievementDecorateItem>("AchievementDecorateItem");
    Types::Register<AchievementCardItem>("AchievementCardItem");
    Types::Register<AchievementDialog>("AchievementDialog");
    Types::Register<TaskTab>("TaskTab");
    Types::Register<FriendCoinDialog>("FriendCoinDialog");
    Types::Register<SnailChatBubble>("SnailChatBubble");
    Types::Register<CatFriend>("CatFriend");
    Types::Register<DrawItem>("DrawItem");
    Types::Register<LuckyDrawDialog>("LuckyDrawDialog");
    Types::Register<MailDialog>("MailDialog");
    Types::Register<MailItem>("MailItem");
    Types::Register<OnlineBox>("OnlineBox");
    Types::Register<OnlineBoxDialog>("OnlineBoxDialog");
    Types::Register<ToLuckyDraw>("ToLuckyDraw");
    Types::Register<CardInfoDialog>("CardInfoDialog");
    Types::Register<CardPlot>("CardPlot");
    Types::Register<PostCardDialog>("PostCardDialog");
    Types::Register<ActivityDialog>("ActivityDialog");
    Types::Register<ActivityItem>("ActivityItem");
    Types::Register<SignDialog>("SignDialog");
    Types::Register<SignItem>("SignItem");
    Types::Register<SpinDialog>("SpinDialog");
    Types::Register<UpSpinRate>("UpSpinRate");
    Types::Register<EventRecordDialog>("EventRecordDialog");
    Types::Register<TaskItem>("TaskItem");
    CalendarDialogs::Get() = {.showSign = SignDialog::Show, .showEvent = ActivityDialog::Show};
}

}  // namespace activities
