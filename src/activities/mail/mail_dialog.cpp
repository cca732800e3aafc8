/*
 * Shows a row for each letter that MailService lists and lets the player take its presents.
 * MailDialog clones the rows once, on opening, and gives each a callback. A tap removes the letter
 * from the service, has the dialog relink the remaining rows and then shows the presents while the
 * row fades out. Received rows stay in allMailItem, merely hidden.
 */
#include "activities/mail/mail_dialog.h"

#include "activities/mail/mail_service.h"
#include "client/ads/ad_service.h"
#include "client/core/services.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_icon.h"
#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/stack/ui_mod.h"

namespace activities {

using namespace client;
using namespace economy;
using namespace framework;

namespace {

constexpr float LeaveTime = 0.3f;
constexpr float LeaveDrop = 300;

}  // namespace

void MailItem::Describe(Type<MailItem>& type) {
    type.Field("connectObj", &MailItem::connectObj);
    type.Field("itemParent", &MailItem::itemParent);
    type.Field("descText", &MailItem::descText);
    type.Handler("OnReceiveClick", &MailItem::OnReceiveClick);
}

void MailItem::SetMail(const MailData& mail, int letterId, Action afterReceive) {
    // The row keeps its own copy of the presents, so it can still show them after the letter has
    // been removed.
    rewards = mail.Items;
    uniqueId = letterId;
    onReceive = std::move(afterReceive);
    descText->SetText(mail.Desc());

    ItemIcon::Fill(itemParent->GetAllInChildren<ItemIcon>(), rewards);
}

void MailItem::OnReceiveClick() {
    // The row remains on screen while it fades, so a second tap can arrive; the exchange lets just
    // the first one through. Setting the flag this early also makes ConnectRows, reached through
    // onReceive, pass over this row.
    if (std::exchange(isReceive, true)) return;
    Services::Mail->RemoveMail(uniqueId);
    onReceive();
    GetItemDialog::Show(rewards);

    Object* row = GetObject();
    tween::Fade(row->Get<AlphaGroup>(), 0, LeaveTime).SetEase(Ease::OutCubic);
    tween::LocalMoveY(row, row->LocalPosition().y - LeaveDrop, LeaveTime)
        .SetEase(Ease::OutCubic)
        .OnComplete(row, [row] { row->SetActive(false); });
}

void MailDialog::Describe(Type<MailDialog>& type) {
    type.Field("mailContent", &MailDialog::mailContent);
    type.Field("mailTemplate", &MailDialog::mailTemplate);
}

void MailDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/MailDialog"});
}

void MailDialog::OnUIShow(UIArgs) {
    for (const auto& [uniqueId, mail] : Services::Mail->Mails()) {
        MailItem* row = Clone(mailTemplate, mailContent);
        row->SetMail(*mail, uniqueId, Bind(this, [this] { OnReceiveMail(); }));
        allMailItem.emplace_back(row);
    }
    // Hidden only after the rows have been cloned from it.
    mailTemplate->GetObject()->SetActive(false);
    ConnectRows();
    Services::Ad->ShowBanner();
}

void MailDialog::OnUIClose() {
    Services::Ad->HideBanner();
}

void MailDialog::OnReceiveMail() {
    AudioManager::Ins()->PlaySfx("Audio/Reward");
    ConnectRows();
}

void MailDialog::ConnectRows() {
    bool hasRowAbove = false;
    for (const Ref<MailItem>& row : allMailItem) {
        // The first row not yet received gets false and the later ones true. With three rows,
        // taking the top one leaves the second without a string and the third still tied to it.
        if (!row->IsReceive()) row->SetConnected(std::exchange(hasRowAbove, true));
    }
}

}  // namespace activities
