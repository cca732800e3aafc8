/*
 * Fills the static fields of MiscConfig from the balance table, so that other code can read the
 * numbers without a lookup. Load hands the rows of the local table to Read, which gathers them by
 * key and then converts each value to its field's type. Before that the numbers are zero and the
 * revival offer is empty, so loading must come before use.
 */
#include "economy/inventory/misc_config.h"

#include "framework/common/utils.h"

namespace economy {

using namespace framework;

void MiscConfig::Load() {
    Read(Utils::GetLocalJson("MiscConfig").AsArray());
}

void MiscConfig::Read(const JArray& rows) {
    JObject values;
    for (const JToken& row : rows) {
        const std::string key = row["Key"].AsString();
        // With two rows for one key it would be unclear which value counts, so loading stops here.
        if (!values[key].IsNone()) throw engine::ContentError("MiscConfig lists a key twice: " + key);
        values.Set(key, row["Value"].Copy());
    }

    MaxStrength = values["MaxStrength"].AsInt();
    StrengthInterval = values["StrengthInterval"].AsInt();
    MailInterval = values["MailInterval"].AsInt();
    FullStrengthCost = values["FullStrengthCost"].AsInt();
    VipCost = values["VipCost"].AsInt();
    OneStrengthCost = values["OneStrengthCost"].AsInt();
    AdToDiamond = values["AdToDiamond"].AsInt();
    AdToCoin = values["AdToCoin"].AsInt();
    ExpendCatInterval = values["ExpendCatInterval"].AsLong();
    SpinCount = values["SpinCount"].AsInt();
    SpinInterval = values["SpinInterval"].AsLong();
    MaxAdd5Count = values["MaxAdd5Count"].AsInt();
    RevivalExtraCost = values["RevivalExtraCost"].AsInt();
    UpSpinRateCost = values["UpSpinRateCost"].AsInt();
    AddSpinRate = values["AddSpinRate"].AsFloat();
    MaxAdCountNormal = values["MaxAdCountNormal"].AsInt();
    MaxAdCount3 = values["MaxAdCount3"].AsInt();
    MaxAdCount5 = values["MaxAdCount5"].AsInt();
    MaxSavingPot = values["MaxSavingPot"].AsInt();
    MinSavingPot = values["MinSavingPot"].AsInt();
    SavingPotDiamondCost = values["SavingPotDiamondCost"].AsInt();
    CombineRewardRate = values["CombineRewardRate"].AsFloat();
    CombineReward = values["CombineReward"].AsInt();
    DrawDiamondCost = values["DrawDiamondCost"].AsInt();

    // A flat list of kind and amount pairs: 3, 1, 7, 2 gives one of item 3 and two of item 7.
    // Numbers after the fourth are ignored.
    const std::vector<int> offer = Utils::Str2Arr(values["RevivalExtraItem"].AsString(), ParseInt);
    if (offer.size() < 4) throw engine::ContentError("RevivalExtraItem needs two kinds, each with its amount");
    RevivalExtraItem = {Item(offer[0], offer[1]), Item(offer[2], offer[3])};
}

}  // namespace economy
