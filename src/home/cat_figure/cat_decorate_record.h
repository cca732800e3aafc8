// Shows on a cat's figure the outfits that the cat wears.
#pragma once

#include <map>

#include "engine/scene/object.h"
#include "home/cat_figure/cat_state.h"
#include "home/cats/cat_decorate_info.h"

namespace home {

// Where one kind of outfit sits in some of the cat's poses.
struct CatDecoratePoint {
    static void Describe(Type<CatDecoratePoint>& description);

    CatDecorateType type = CatDecorateType::Head;
    std::vector<CatState> state;
    // The outfit becomes its child, and so follows the bone that it is on.
    Ref<Object> point;
};

class CatDecorateRecord : public Component {
public:
    static void Describe(Type<CatDecorateRecord>& type);

    // Dresses the figure, and keeps it dressed from then on. `cat` is a component of the same object.
    void LoadDecorate(const ICatAction& cat);
    // An outfit that has no point for this pose is hidden.
    void StateChange(CatState state);

private:
    void CatDecorateChange(int catId, const CatDecorateInfo* outfit, bool worn);
    void AddDecorate(const CatDecorateInfo& outfit);
    void RemoveDecorate(const CatDecorateInfo& outfit);
    Object* GetPoint(CatDecorateType place, CatState state) const;

    std::vector<CatDecoratePoint> decoratePoint;
    std::map<CatDecorateType, Ref<Object>> shown;
    const ICatAction* catAction = nullptr;
};

}  // namespace home
