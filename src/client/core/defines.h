// Names that several features share. Saved games hold the keys, so a value here never changes.
#pragma once

#include <string_view>

#include "framework/native/native_host.h"

namespace client {

struct Defines {
    // ---- The host's events
    static constexpr std::string_view LogoutEvent = framework::host_event::Logout;
    static constexpr std::string_view IAPUpdateEvent = framework::host_event::IAPUpdate;
    static constexpr std::string_view IAPResultEvent = framework::host_event::IAPResult;
    static constexpr std::string_view ConfigUpdateEvent = framework::host_event::ConfigUpdate;

    // ---- Sharing
    static constexpr std::string_view ShareAssetsImage = "AssetImage";
    static constexpr std::string_view ShareMarketUrl = "MarketURL";

    // ---- Preference keys
    static constexpr std::string_view SettingUDID = "UDID";
    static constexpr std::string_view FriendComeTime = "FriendResetTime";
    static constexpr std::string_view FriendShowData = "FriendShowID";
    static constexpr std::string_view IsFirstUseDiamondRemoveAds = "IsFirstUsedDiamondRemoveAds";
    static constexpr std::string_view CommonInfo = "CommonInfo";
    static constexpr std::string_view UnlockLevel = "UnlockLevel";
    static constexpr std::string_view LeaveTime = "LeaveTime";
    static constexpr std::string_view OwnId = "OwnId";
    static constexpr std::string_view CatTrain = "CatTrain";
    static constexpr std::string_view Evaluation = "Evaluation";
    static constexpr std::string_view PassHardLevel = "PassHardLevel";
    static constexpr std::string_view PlotIndex = "PlotIndex";
    static constexpr std::string_view LastSignTime = "LastSignTime";
    static constexpr std::string_view SignedCount = "SignedCount";
    static constexpr std::string_view LastActivitySignTime = "LastActivitySignTime";
    static constexpr std::string_view ActivitySignedCount = "ActivitySignedCount";
    static constexpr std::string_view CurrentStrength = "CurrentStrength";
    static constexpr std::string_view LastRecoverTime = "LastRecoverTime";
    static constexpr std::string_view FreeStrengthTime = "FreeStrengthTime";
    static constexpr std::string_view MailInfos = "MailInfos";
    static constexpr std::string_view MailUniqueId = "MailUniqueId";
    static constexpr std::string_view CurrentRoomId = "CurrentRoomId";
    static constexpr std::string_view LastExpendTime = "LastExpendTime";
    static constexpr std::string_view CatShitInfo = "CatShitInfo";
    static constexpr std::string_view CatDecorateInfo = "CatDecorateInfo";
    static constexpr std::string_view PassPortState = "PassPortState";
    static constexpr std::string_view PassPortResetTime = "PassPortResetTime";
    static constexpr std::string_view PassPortKeys = "PassPortKeys";
    static constexpr std::string_view PassPortVIP = "PassPortVIP";
    static constexpr std::string_view TaskInfo = "TaskInfo";
    static constexpr std::string_view FlushTask = "FlushTask";
    static constexpr std::string_view CardInfo = "CardInfo";
    static constexpr std::string_view LevelHelps = "LevelHelps";
    static constexpr std::string_view SnailGuide = "SnailGuide";
    static constexpr std::string_view TodayInfo = "TodayInfo";
    static constexpr std::string_view TodayRefreshTime = "TodayRefreshTime";
    static constexpr std::string_view TodayFailTwice = "TodayFailTwice";
    static constexpr std::string_view ConsumeCount = "ConsumeCount";
    static constexpr std::string_view OpenRemoveAdsDialog = "OpenRemoveAdsDialog";
    static constexpr std::string_view RemoveAdsTime = "RemoveAdsTime";
    static constexpr std::string_view OnlineTime = "OnlineTime";
    static constexpr std::string_view RewardIndex = "RewardIndex";
    static constexpr std::string_view OnlineRewardCount = "OnlineRewardCount";
    static constexpr std::string_view SavingPotInfo = "SavingPotInfo";
    static constexpr std::string_view PauseWatchAdTimes = "PauseWatchAdTimes";
    static constexpr std::string_view MallWatchAdTimes = "MallWatchAdTimes";
    static constexpr std::string_view IsFindDreamGuide = "IsFindDreamGuide";
    static constexpr std::string_view IsFindHeardGuide = "IsFindHeardGuide";
    static constexpr std::string_view IsFindWarmGuide = "IsFindWarmGuide";
    static constexpr std::string_view IsFindGratitudeGuide = "IsFindGratitudeGuide";
};

}  // namespace client
