#pragma once

#include "ui/guide/GuideInteractionItemBase.h"

namespace Vexlin {
class SnapScrollView;
}

namespace Vexlin::Awards {
class AwardItemView;
class AwardsController;
} // namespace Vexlin::Awards

namespace Vexlin::Store {
class StoreProductView;
}

namespace Vexlin::Guide {

/// An award in a list, which a step that waits for awards points at when it lists the award's id.
class GuideAwardInteractionItem : public GuideInteractionItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowTooltip(const Ref<GuideBlueprintSO>& step) override;

protected:
    void Activate() override;

private:
    QString AwardId() const;

    AUTHORED_REF(Awards::AwardItemView, awardItem);
    /// The carousel and the list of the award; found among the item's parents when left out.
    AUTHORED_REF(SnapScrollView, snapScrollView);
    AUTHORED_REF(Awards::AwardsController, awardsController);
};

/// A store product, which a step that waits for products points at when it lists the product's id.
class GuideStoreInteractionItem : public GuideInteractionItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowTooltip(const Ref<GuideBlueprintSO>& step) override;

protected:
    void Activate() override;

private:
    AUTHORED_REQUIRED(Store::StoreProductView, storeItem);
};

/// Gives the notifications guide's two buttons, on the mystery box, their answers: the first says no, the
/// second yes. The answer becomes the step's name, which its report carries.
class GuidePushNotificationButtonsItem : public GuideTooltipButtonsItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PUSH_NOTIFICATION_OPT_IN = "push_notification_opt_in";
    static constexpr auto PUSH_NOTIFICATION_OPT_OUT = "push_notification_opt_out";

protected:
    void Activate() override;
    bool CheckItemType() override;
};

} // namespace Vexlin::Guide
