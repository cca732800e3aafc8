/*
 * Turns table rows into care items keyed by their item type, and words the tip that tells what an
 * item gives.
 */
#include "home/cats/train_prop_data.h"

#include "framework/common/utils.h"
#include "framework/text/localized_util.h"

namespace home {

TrainPropData::TrainPropData(const JToken& row)
    : PropType(row["PropId"].AsEnum<economy::ItemType>()),
      AddType(row["AddType"].AsEnum<CatValue>()),
      AddValue(row["AddValue"].AsInt()),
      AddEXp(row["AddExp"].AsInt()) {}

std::map<economy::ItemType, TrainPropData> TrainPropData::LoadTable() {
    return Utils::GetKeyedRows("TrainPropData", &TrainPropData::PropType);
}

// The two texts are joined with nothing between them, so any space or line break must come from
// the texts themselves.
std::string TrainPropData::UseTip() const {
    return LocalizedUtil::T(fmt::format("CatValueDesc_{}", static_cast<int>(AddType)), AddValue) +
           LocalizedUtil::T("UI_TRAINPROPDATA_TRAINPROPDATA", AddEXp);
}

}  // namespace home
