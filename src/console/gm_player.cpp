/*
 * Draws the console page that changes the player's items and activity progress. ClientGUI runs
 * WinFunc on each update while the page is open, and a button answers true only in the update of
 * its press, so one press makes one change through Services. GMMenu offers the page only once the
 * client is initialised.
 */
#include "console/gm_player.h"

#include <imgui.h>

#include "activities/online_box/online_box_service.h"
#include "client/core/services.h"
#include "console/client_gui.h"
#include "console/gm_menu.h"
#include "economy/inventory/common_service.h"
#include "economy/pass/passport_service.h"
#include "economy/pot/saving_pot_service.h"

namespace console {

using client::Services;
using economy::ItemType;

namespace {

constexpr ItemType Currencies[] = {ItemType::Coin, ItemType::Diamond, ItemType::MovePoint};
constexpr std::pair<const char*, int> Steps[] = {{"+1k", 1'000}, {"+1w", 10'000}, {"-1k", -1'000}, {"-1w", -10'000}};
constexpr float StepWidth = 50, ActionWidth = 100, ActionHeight = 40;

void CurrencyRow(std::string name, ItemType kind) {
    // The rows repeat the same button labels, so each row needs an id scope of its own.
    ImGui::PushID(name.c_str());
    // A negative width leaves that much free at the right: four steps of 50 plus spacing, 232 with
    // a spacing of 8.
    ImGui::SetNextItemWidth(-(StepWidth + ImGui::GetStyle().ItemSpacing.x) * std::size(Steps));
    ImGui::InputText("##Kind", name.data(), name.size() + 1, ImGuiInputTextFlags_ReadOnly);
    for (const auto& [label, amount] : Steps) {
        ImGui::SameLine();
        if (ImGui::Button(label, {StepWidth, 0})) Services::Common->ChangeItemAmount(kind, amount);
    }
    ImGui::PopID();
}

bool ActionButton(const char* label) {
    const bool isPressed = ImGui::Button(label, {ActionWidth, ActionHeight});
    ImGui::SameLine();
    return isPressed;
}

// Covers each value that EnumNames lists, the currencies included.
void ChangeEveryKind(int amount) {
    for (const auto& kind : EnumNames(ItemType())) Services::Common->ChangeItemAmount(kind.value, amount);
}

}  // namespace

void GMPlayer::Describe(engine::Type<GMPlayer>& type) {
    DescribeWindow(type);
}

// ClientGUI::Ins must exist by now. The page takes the whole visible area above the menu strip,
// 500 high where 600 is visible.
GMPlayer::GMPlayer()
    : Window("玩家", ClientGUI::Ins->VisibleSize.x, ClientGUI::Ins->VisibleSize.y - GMMenu::StripHeight, true) {}

void GMPlayer::WinFunc() {
    for (const auto& [name, kind] : EnumNames(ItemType())) {
        if (std::ranges::count(Currencies, kind) > 0) CurrencyRow(std::string(name), kind);
    }
    if (ActionButton("增加所有物品")) ChangeEveryKind(1'000);
    if (ActionButton("增加任务进度")) Services::Passport->AddKeysCount(500);
    if (ActionButton("增加存钱罐金币")) Services::SavingPot->AddMoney(1'000);
    ImGui::NewLine();
    if (ActionButton("所有物品清零")) ChangeEveryKind(-9'999'999);
    if (ActionButton("在线时间增加10分钟")) Services::OnlineBox->OnLineTimeAdd();
    ImGui::NewLine();
    if (ImGui::Button("关闭", {ImGui::GetContentRegionAvail().x, 0})) ClientGUI::Ins->CloseWindow(this);
}

}  // namespace console
