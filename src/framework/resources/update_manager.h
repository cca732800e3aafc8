// Asks the update server for a newer game or for patches, and brings the patches into the download folder one by one.
// It shows nothing itself: the listener decides what follows each finding.
#pragma once

#include "engine/core/log.h"
#include "engine/net/web_client.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"
#include "framework/resources/patch_index.h"

namespace framework {

enum class UpdateType { NoUpdate, MainPak, Patch };

class IUpdateListener : public Tracked {
public:
    virtual void OnPassUpdate() {}
    virtual void OnFindMainUpdate(const std::string& /*info*/) {}
    virtual void OnFindPatchUpdate(const std::string& /*info*/, float /*size*/) {}
    // Patches are counted from 1.
    virtual void OnPatchDownloadProgress(const std::string& /*patchName*/, float /*currentProgress*/,
                                         int /*currentPatch*/, int /*totalPatch*/) {}
    virtual void OnPatchDownloadFail(const std::string& /*error*/) {}
    virtual void OnPatchDownloadFinish() {}
    virtual void OnVerifyStart() {}
    virtual void OnVerifyFail() {}
    virtual void OnVerifySuccess() {}
    virtual void OnError(const std::string& /*error*/) {}
};

class UpdateManager : public Component {
public:
    static UpdateManager& Ins();

    // Switched off, every other call does nothing. Switched on, it drops what another version of the game downloaded.
    void Init(int gameVersionCode, bool enable);
    // Does nothing while a check or a download is under way.
    void CheckUpdate(std::string url, const JObject& data, IUpdateListener* updateListener);
    // Opens the page that offers the newer game.
    void GoToMainUpdate();
    // Downloads what the last check found, and then checks again.
    void GotoPatchUpdate();
    // -1 while updating has never been on.
    int PatchVersionCode() const { return localIndex ? localIndex->PatchVersion : -1; }

    static void LogInfo(std::string_view message) { Log::Info("[UPDATER_LOG] {}", message); }
    static void LogWarning(std::string_view message) { Log::Warning("[UPDATER_LOG] {}", message); }
    static void LogError(std::string_view message) { Log::Error("[UPDATER_LOG] {}", message); }
    static void LogException(const std::exception& error) { Log::Error("{}", error.what()); }

private:
    template <class... Params>
    void Tell(void (IUpdateListener::*notice)(Params...), const auto&... args) {
        if (listener) (listener.Get()->*notice)(args...);
    }

    void LoadLocalIndex();
    [[nodiscard]] bool SaveLocalIndex() const;

    void SendCheck();
    void OnChecked(const WebResponse& response);
    void Verify();

    bool IsNeeded(const Patch& patch) const;
    void HandleNextPatch();
    void Download(const Patch& patch);
    void Delete(const Patch& patch);
    void Store(const Patch& patch, const WebResponse& response);
    void FinishPatch(const Patch& patch);
    void FinishDownload();
    void FailDownload(const std::string& error);

    bool isEnable = false, isBusy = false;
    int versionCode = 0;
    std::string checkUpdateUrl;
    JObject customData;
    Ref<IUpdateListener> listener;

    UpdateType updateType = UpdateType::NoUpdate;
    std::optional<MainPakIndex> mainPakIndex;
    std::optional<PatchIndex> serverIndex, localIndex;

    std::vector<Patch> neededPatches;
    int finishedPatches = 0;
};

}  // namespace framework
