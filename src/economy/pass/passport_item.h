// One rung of the season pass's ladder, and its two reward buttons.
#pragma once

#include "economy/pass/passport_service.h"
#include "framework/ui/widgets/simple_scroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

// Serves both tracks: isAdvanced picks the award, the claim flag and the way to claim.
class PassportIcon : public engine::Component {
public:
    static void Describe(engine::Type<PassportIcon>& type);

    void Init(const PassportData& shownRow);
    void OnIconClick();

private:
    // Set through Describe, not by Init, so a button stays on its track whatever row it shows.
    bool isAdvanced = false;
    engine::Ref<engine::Object> icon, getMask, redPoint, getText;
    engine::Ref<engine::Object> videoMark;  // Only on the advanced track.
    engine::Ref<engine::Text> countLabel;
    // A copy of the row last shown, empty until Init.
    std::optional<PassportData> row;
};

class PassportItem : public framework::CellView<PassportData> {
public:
    static void Describe(engine::Type<PassportItem>& type);
    void UpdateCell(const framework::SimpleViewHolder& holder, const PassportData& shownRow) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    engine::Ref<engine::Text> nodeLabel;
    engine::Ref<engine::Object> lockObj, unLockObj;
    engine::Ref<engine::Image> sliderImg;
    engine::Ref<PassportIcon> freePassportIcon, advancedPassportIcon;
    // Empty until UpdateCell, and Refresh does nothing until then.
    std::optional<PassportData> row;
    // The rung's place in the scroller, from 0; the fill bar needs it to know how many keys lie
    // below.
    int index = 0;
};

}  // namespace economy
