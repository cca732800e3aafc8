// Lists the letters in the mailbox, and hands out their presents.
#pragma once

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}

namespace activities {

struct MailData;

// One letter's row.
class MailItem : public engine::Component {
public:
    static void Describe(engine::Type<MailItem>& type);

    void SetMail(const MailData& mail, int letterId, engine::Action afterReceive);
    // The string by which a letter hangs from the one above it.
    void SetConnected(bool connected) { connectObj->SetActive(connected); }
    bool IsReceive() const { return isReceive; }

private:
    void OnReceiveClick();

    engine::Ref<engine::Object> connectObj, itemParent;
    engine::Ref<engine::Text> descText;
    std::vector<economy::Item> rewards;
    engine::Action onReceive;
    int uniqueId = 0;
    bool isReceive = false;
};

class MailDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<MailDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs) override;
    void OnUIClose() override;

private:
    void OnReceiveMail();
    void ConnectRows();

    engine::Ref<engine::Object> mailContent;
    engine::Ref<MailItem> mailTemplate;
    std::vector<engine::Ref<MailItem>> allMailItem;
};

}  // namespace activities
