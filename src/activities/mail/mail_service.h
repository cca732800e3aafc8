// The mailbox: letters with presents, sent by the story or found after a while away.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/core/service.h"
#include "economy/inventory/item.h"
#include "engine/core/event.h"

namespace activities {

// What a letter says and holds: a row of "MailData".
struct MailData {
    explicit MailData(const framework::JToken& row);

    std::string Desc() const;

    int MailId;
    std::string descKey;
    std::vector<economy::Item> Items;
};

class MailService : public client::IService {
public:
    void Load() override;
    void Save() override;

    void AddMail(int mailId);
    void RemoveMail(int uniqueId);
    bool HaveMail() const { return !Mails().empty(); }
    // By unique id, which is oldest first. A letter whose row has left the table is not listed.
    std::map<int, const MailData*> Mails() const;

    engine::Event<> MailChange;

private:
    void CheckOfflineMail();

    std::vector<MailData> mailData;
    // Each letter's row, by the letter's unique id.
    std::map<int, int> mailIds;
    int nextUniqueId = 0;
};

}  // namespace activities
