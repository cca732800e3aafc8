/*
 * Keeps the mailbox as pairs of a letter's unique id and the id of its row in the mail table, and
 * resolves them to rows when asked. Adding or removing a letter requests a save and then raises
 * MailChange. Loading may add one letter by itself, if the player was away long enough.
 */
#include "activities/mail/mail_service.h"

#include "client/core/defines.h"
#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/core/random.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"

namespace activities {

using namespace client;
using namespace framework;

MailData::MailData(const JToken& row)
    : MailId(row["MailId"].AsInt()),
      descKey(row["DescKey"].AsString()),
      Items(economy::Item::ListOf(row["ItemId"], row["Amount"])) {}

std::string MailData::Desc() const {
    return LocalizedUtil::T(descKey);
}

void MailService::Load() {
    nextUniqueId = EncryptedPrefs::GetInt(Defines::MailUniqueId);
    for (const JToken& row : Utils::GetLocalJson("MailData")) mailData.emplace_back(row);
    for (const JToken& letter : Utils::GetJson(Defines::MailInfos).OptObject()) {
        if (const std::optional<int> uniqueId = ParseInt(letter.Name())) mailIds[*uniqueId] = letter.AsInt();
    }
    // Must come last: it picks from mailData and takes its id from nextUniqueId. With the counter
    // still at 0, a new letter could overwrite a saved one.
    CheckOfflineMail();
}

void MailService::Save() {
    JObject letters;
    for (const auto& [uniqueId, mailId] : mailIds) letters.Add(std::to_string(uniqueId), mailId);
    EncryptedPrefs::SetInt(Defines::MailUniqueId, nextUniqueId);
    Utils::SaveJson(Defines::MailInfos, letters);
}

void MailService::AddMail(int mailId) {
    // The counter only goes up, so a removed letter's id is not handed out again and the map's
    // order stays the order of arrival.
    mailIds[nextUniqueId++] = mailId;
    Services::RequestSave();
    MailChange();
}

void MailService::RemoveMail(int uniqueId) {
    mailIds.erase(uniqueId);
    Services::RequestSave();
    MailChange();
}

std::map<int, const MailData*> MailService::Mails() const {
    std::map<int, const MailData*> mails;
    for (const auto& [uniqueId, mailId] : mailIds) {
        const auto row = std::ranges::find(mailData, mailId, &MailData::MailId);
        // The pointers lead into mailData, which must not grow or shrink while they are in use. A
        // letter without a row stays in mailIds and is saved again.
        if (row != mailData.end()) mails[uniqueId] = &*row;
    }
    return mails;
}

void MailService::CheckOfflineMail() {
    const std::int64_t leaveTime = Services::Common->LeaveTime;
    // A leave time of 0 brings no letter. A longer absence brings no more than one, since this
    // runs once per Load. Services::Common must hold its LeaveTime by then.
    if (leaveTime == 0 || TimeUtil::Timestamp() - leaveTime < economy::MiscConfig::MailInterval) return;
    AddMail(Random::Pick(mailData).MailId);
}

}  // namespace activities
