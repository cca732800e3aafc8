#include "home/cats/train_prop_data.h"

#include "framework/common/utils.h"
#include "framework/text/localized_util.h"

namespace home {

std::map<economy::ItemType, TrainPropData> TrainPropData::LoadTable() {
    std::map<economy::ItemType, TrainPropData> table;
    for (const JToken& row : Utils::GetLocalJson("TrainPropData")) {
        const TrainPropData care{row["PropId"].AsEnum<economy::ItemType>(), row["AddType"].AsEnum<CatValue>(),
                                 row["AddValue"].AsInt(), row["AddExp"].AsInt()};
        if (!table.emplace(care.PropType, care).second) throw ContentError("TrainPropData names an item twice");
    }
    return table;
}

std::string TrainPropData::UseTip() const {
    return LocalizedUtil::T(fmt::format("CatValueDesc_{}", static_cast<int>(AddType)), AddValue) +
           LocalizedUtil::T("UI_TRAINPROPDATA_TRAINPROPDATA", AddEXp);
}

}  // namespace home
