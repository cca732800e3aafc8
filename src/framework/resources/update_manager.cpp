/*
 * Asks a server for updates, and fetches, verifies and records patches. Init comes first and loads
 * the local index. CheckUpdate posts the versions, and OnChecked turns the reply into a patch
 * offer, a MainPak notice or a verification of the local files. GotoPatchUpdate then works through
 * the needed patches one by one: HandleNextPatch starts a download or deletion, and FinishPatch
 * records it and calls HandleNextPatch again. After the last one, FinishDownload sends a new
 * check. isBusy keeps calls from outside from starting a second check or download meanwhile.
 */
#include "framework/resources/update_manager.h"

#include "engine/storage/files.h"
#include "framework/common/lasting_object.h"
#include "framework/native/native_host.h"
#include "framework/resources/http_manager.h"
#include "framework/resources/res_manager.h"
#include "framework/storage/cipher_util.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

fs::path Downloaded(std::string_view name) {
    return ResManager::FullDownloadDir() / name;
}

bool Matches(const Patch& patch, std::string_view bytes) {
    return MD5Util::EqualIgnoreCase(MD5Util::GetMD5(bytes), patch.MD5);
}

bool IsInPlace(const Patch& patch) {
    // A deletion is in place when no file of that name can be read.
    if (patch.NeedDelete()) return !ReadFile(Downloaded(patch.Name));
    // A download that was set aside as broken stays there: fetching the same bytes again would only break again.
    for (const fs::path& file : {Downloaded(patch.Name), ResManager::SetAsideFile(patch.Name)}) {
        const std::optional<std::string> bytes = ResManager::ReadDownload(file);
        if (bytes && Matches(patch, *bytes)) return true;
    }
    return false;
}

std::optional<JObject> Decipher(std::string_view text) {
    try {
        return JToken::OptParse(DESUtil::DefaultDecrypt(text)).GetObject();
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

void DeleteDownloads() {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(ResManager::FullDownloadDir(), ignored)) {
        // The index goes too, as it is a regular file in that folder. The "broken" folder and its
        // files stay.
        if (entry.is_regular_file(ignored)) fs::remove(entry, ignored);
    }
    ResManager::Ins().ReadDownloadDir();
}

}  // namespace

UpdateManager& UpdateManager::Ins() {
    return Lasting<UpdateManager>("UpdateManager(AUTO)");
}

void UpdateManager::Init(int gameVersionCode, bool enable) {
    // A run without a data folder has nowhere to keep a download.
    isEnable = enable && !ResManager::FullDownloadDir().empty();
    // With updates off, localIndex stays empty, so the public calls test isEnable before they use
    // it.
    if (!isEnable) return;
    versionCode = gameVersionCode;
    LoadLocalIndex();
}

// ---- The local index

void UpdateManager::LoadLocalIndex() {
    // An empty index is set before any early return, so the first check has a PatchVersion of 0 to
    // send.
    localIndex.emplace();
    const std::optional<std::string> text = ResManager::ReadDownload(Downloaded(PatchIndex::INDEX_FILE_NAME));
    if (!text) return;
    // Without a readable index nothing says which game the downloads were made for.
    const std::optional<JObject> stored = Decipher(*text);
    // An index made for game version 100 is dropped with all its downloads when version 101 runs.
    // One that names no version counts as matching.
    if (!stored || (*stored)["Version"].OptInt(versionCode) != versionCode) return DeleteDownloads();
    localIndex = PatchIndex::FromJson(*stored, versionCode);
}

bool UpdateManager::SaveLocalIndex() const {
    return WriteFile(Downloaded(PatchIndex::INDEX_FILE_NAME), DESUtil::DefaultEncrypt(localIndex->ToJson().ToString()));
}

// ---- The check

void UpdateManager::CheckUpdate(std::string url, const JObject& data, IUpdateListener* updateListener) {
    if (!isEnable || isBusy) return;
    checkUpdateUrl = std::move(url);
    // Kept beyond this call, because FinishDownload sends a second check with the same data.
    customData = data.Copy();
    listener = updateListener;
    SendCheck();
}

void UpdateManager::SendCheck() {
    isBusy = true;
    JObject params{{"version", versionCode}, {"patchVersion", localIndex->PatchVersion}};
    params.Merge(customData);
    HttpManager::Post(checkUpdateUrl, {{"P", params.ToString()}},
                      Bind(this, [this](const WebResponse& response) { OnChecked(response); }), {},
                      HttpManager::NoTimeOut);
}

void UpdateManager::OnChecked(const WebResponse& response) {
    // Cleared before the listener is told anything, so that it may start the download or another
    // check from within its callback.
    isBusy = false;
    if (!response.Succeeded()) return Tell(&IUpdateListener::OnError, response.error);
    const std::optional<JObject> reply = JToken::OptParse(response.body).GetObject();
    if (!reply) return Tell(&IUpdateListener::OnError, "Response format error!");
    // A string under "E" is the server's own error message; the offer itself is under "P".
    if ((*reply)["E"].IsString()) return Tell(&IUpdateListener::OnError, (*reply)["E"].AsString());

    const JObject offer = (*reply)["P"].OptObject();
    updateType = offer["Type"].OptEnum(UpdateType::NoUpdate);
    switch (updateType) {
        case UpdateType::Patch:
            serverIndex = PatchIndex::FromJson(offer, versionCode);
            return Tell(&IUpdateListener::OnFindPatchUpdate, serverIndex->PatchInfo, serverIndex->TotalPatchSize());
        case UpdateType::MainPak:
            mainPakIndex = MainPakIndex::FromJson(offer, versionCode);
            return Tell(&IUpdateListener::OnFindMainUpdate, mainPakIndex->Info);
        // Even without an update the offer's URL is kept, as Verify may find files that have to be
        // fetched again from there.
        case UpdateType::NoUpdate: serverIndex = PatchIndex::FromJson(offer, versionCode); return Verify();
    }
}

void UpdateManager::Verify() {
    Tell(&IUpdateListener::OnVerifyStart);
    std::vector<Patch> missing = localIndex->Patches;
    // Reads and hashes the recorded files, and leaves in the list just those that are absent or
    // altered.
    std::erase_if(missing, IsInPlace);
    if (missing.empty()) {
        Tell(&IUpdateListener::OnVerifySuccess);
        Tell(&IUpdateListener::OnPassUpdate);
    } else {
        // The missing patches replace the offered ones, so GotoPatchUpdate needs no separate path
        // for repairs.
        serverIndex->Patches = std::move(missing);
        Tell(&IUpdateListener::OnFindPatchUpdate, serverIndex->PatchInfo, serverIndex->TotalPatchSize());
        Tell(&IUpdateListener::OnVerifyFail);
    }
}

void UpdateManager::GoToMainUpdate() {
    if (isEnable && mainPakIndex) NativeHost::Ins().OpenWebView(mainPakIndex->URL);
}

// ---- The download

bool UpdateManager::IsNeeded(const Patch& patch) const {
    const Patch* local = localIndex->Find(patch.Name);
    // After a NoUpdate reply the list comes from Verify, so its patches are needed although the
    // local index has the same versions. Otherwise, with version 3 recorded, an offered 3 is
    // skipped and a 4 is fetched. Deletions are carried out each time.
    return updateType == UpdateType::NoUpdate || !local || patch.NeedDelete() || patch.Version > local->Version;
}

void UpdateManager::GotoPatchUpdate() {
    if (!isEnable || isBusy || !serverIndex || !localIndex) return;
    // The whole list is checked before anything is written or deleted, since one bad name rejects
    // the offer.
    if (!std::ranges::all_of(serverIndex->Patches, &Patch::HasSafeName)) {
        return FailDownload("A patch has a name that is not allowed");
    }
    isBusy = true;
    neededPatches = serverIndex->Patches;
    std::erase_if(neededPatches, [this](const Patch& patch) { return !IsNeeded(patch); });
    finishedPatches = 0;
    HandleNextPatch();
}

void UpdateManager::HandleNextPatch() {
    if (finishedPatches == std::ssize(neededPatches)) return FinishDownload();
    const Patch patch = neededPatches[finishedPatches];
    if (patch.NeedDelete()) return Delete(patch);
    Download(patch);
}

void UpdateManager::Download(const Patch& patch) {
    // The number is fixed when the download starts. HttpManager calls onDone before the last
    // onProgress, and by then FinishPatch has raised finishedPatches; read late, the first of
    // three would report itself as the second.
    const int number = finishedPatches + 1, total = static_cast<int>(neededPatches.size());
    const auto onDone = [this, patch](const WebResponse& response) { Store(patch, response); };
    const auto onProgress = [this, name = patch.Name, number, total](float progress) {
        Tell(&IUpdateListener::OnPatchDownloadProgress, name, progress, number, total);
    };
    HttpManager::Get(serverIndex->AddressOf(patch), Bind(this, onDone), Bind(this, onProgress), HttpManager::NoTimeOut);
}

// The size and the checksum are tested before the write, so a bad response never replaces a file
// from an earlier patch.
void UpdateManager::Store(const Patch& patch, const WebResponse& response) {
    if (!response.Succeeded()) return FailDownload(response.error);
    if (response.body.size() > ResManager::MostDownloadBytes) return FailDownload("It is too big: " + patch.Name);
    if (!Matches(patch, response.body)) return FailDownload("The checksum is wrong: " + patch.Name);
    if (!WriteFile(Downloaded(patch.Name), response.body)) return FailDownload("Cannot write " + patch.Name);
    FinishPatch(patch);
}

void UpdateManager::Delete(const Patch& patch) {
    std::error_code error;
    // A file that is already gone gives no error, so a repeated deletion still counts as finished.
    fs::remove(Downloaded(patch.Name), error);
    if (error) return FailDownload("Cannot delete " + patch.Name);
    // No request runs for a deletion, so its full progress is reported here.
    Tell(&IUpdateListener::OnPatchDownloadProgress, patch.Name, 1.0f, finishedPatches + 1,
         static_cast<int>(neededPatches.size()));
    FinishPatch(patch);
}

// The file is written or removed before the index mentions it, and the index is saved before the
// next patch starts.
void UpdateManager::FinishPatch(const Patch& patch) {
    localIndex->Record(patch);
    if (!SaveLocalIndex()) return FailDownload("Cannot write the patch index");
    ++finishedPatches;
    HandleNextPatch();
}

void UpdateManager::FinishDownload() {
    localIndex->Version = versionCode;
    // Set only after the last patch, so that after one has failed the next check still sends the
    // old patch version.
    localIndex->PatchVersion = serverIndex->PatchVersion;
    if (!SaveLocalIndex()) return FailDownload("Cannot write the patch index");
    // Listing the folder again lets the new files be found without a restart, and clears the marks
    // of paths already opened.
    ResManager::Ins().ReadDownloadDir();
    Tell(&IUpdateListener::OnPatchDownloadFinish);
    // isBusy is still true and stays so until OnChecked. The listener's calls from
    // OnPatchDownloadFinish are therefore ignored, and SendCheck is used because CheckUpdate would
    // return at once.
    SendCheck();
}

// serverIndex and the patches recorded so far are kept, so GotoPatchUpdate can be called again and
// works out anew what is needed.
void UpdateManager::FailDownload(const std::string& error) {
    isBusy = false;
    Tell(&IUpdateListener::OnPatchDownloadFail, error);
}

}  // namespace framework
