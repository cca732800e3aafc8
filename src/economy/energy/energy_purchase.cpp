/*
 * Sells energy in a fixed order: check for room, take the diamonds, then add the points and record
 * the sale.
 */
#include "economy/energy/energy_purchase.h"

#include "client/analytics/stat_event.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace client;
using namespace framework;

bool BuyEnergy(int points, int diamonds) {
    if (!Services::Strength->HasRoom()) {
        CommonTip::Show(LocalizedUtil::T("UI_STRENGTHITEM_ONCLICK"));
        return false;
    }
    bool bought = false;
    // The callback writes to a local that is read on the next line, so it has to run before
    // ConsumeItem returns.
    Services::Common->ConsumeItem(ItemType::Diamond, diamonds, [&](bool paid) { bought = paid; });
    if (!bought) return false;

    Services::Strength->RecoverStrength(points);
    StatEvent::Strength.Trigger({{"ByDiamond", 1}});
    return true;
}

}  // namespace economy
