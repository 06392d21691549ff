#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"
#include "ui/widgets/badges/ActivityType.h"

#include <QColor>
#include <QUrl>
#include <QVariantList>
#include <functional>

namespace Vexlin {
class ActivityRooster;
class Button;
class GradientColor;
class Image;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Home {

/// One activity tile of home: the feature it leads to, and where that activity sits in the module's order.
struct ActivitySpotlightData : FeatureSpotlightData {
    ActivitySpotlightData(ActivityType type, OwnedCallback<Vexlin::ActivityType> onActivity, int index)
        : ActivityType(type), OnActivity(std::move(onActivity)), Index(index) {}

    Vexlin::ActivityType ActivityType;
    OwnedCallback<Vexlin::ActivityType> OnActivity;
    /// The position in the module's order, not among the tiles shown: the tile's looks are listed by it.
    int Index;
};

/// The tile of one activity: its icon and heading, in colour or greyed while the feature rests, with the
/// badge of what waits there.
class ActivitySpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One heading per position of the default order: missions, trades, crafting, fusion, the prize wheel.
    static const QStringList DefaultTypeTitles;

    explicit ActivitySpotlightItem(QObject* parent = nullptr);

    void Init(const SpotlightDataPtr& data) override;
    void OnViewClicked();
    void SetItemForFeatureState(FeatureState state, int index);
    void SetupHeadingText(FeatureState state, int index, QColor colour, bool useGradient);
    void SetItemValuesBasedOnState(const QList<QUrl>& sprites, int index, bool badgeShown, QColor colour,
                                   const QUrl& background, bool useGradient);

    const std::shared_ptr<const ActivitySpotlightData>& ActivityData() const { return activityData; }

protected:
    void Awake() override;

private:
    /// The gate whose joint state with the module's flag decides the tile's look; empty for none.
    static QString GateFeature(ActivityType type);
    void SetGradient(bool on);

    AUTHORED_REF(TextItem, title);
    AUTHORED_REQUIRED(Image, icon);
    AUTHORED(QList<QUrl>, typeIcons);
    AUTHORED(QList<QUrl>, greyTypeIcons);
    AUTHORED_REF(ActivityRooster, activityRooster);
    AUTHORED_REF(SceneObject, badge);
    AUTHORED_REQUIRED(Button, viewButton);
    AUTHORED_REF(Image, backgroundIcon);
    AUTHORED(QUrl, colorBackground);
    AUTHORED(QUrl, greyBackground);
    AUTHORED_LIST(GradientColor, headingTextColorGradients);
    AUTHORED(QVariantList, headingTextColors);
    AUTHORED(bool, colorGradient, false);
    AUTHORED(QStringList, typeTitles);

    std::shared_ptr<const ActivitySpotlightData> activityData;
    /// The icon's own opacity, which a stand-in picture halves.
    float iconAlpha = 1;
};

} // namespace Vexlin::Home
