#pragma once

#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"

#include <QStringList>

namespace Vexlin::Testing {

/// A record that is only a name.
struct ProbeSpotlightData : Home::FeatureSpotlightData {
    explicit ProbeSpotlightData(QString name) : name(std::move(name)) {}
    QString name;
};

/// An item that shows the name of its record and notes what the frame told it.
class ProbeSpotlightItem : public Home::FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const Home::SpotlightDataPtr& data) override {
        received << data;
        if (const auto probe = InitAs<ProbeSpotlightData>(data)) {
            shown = probe->name;
        }
    }
    void Refresh() override { told << "refresh"; }
    void SetDataRefreshing(bool refreshing) override { told << (refreshing ? "loading" : "loaded"); }
    void Cleanup() override { told << "cleanup"; }
    void SetSelected(int index, bool manually) override {
        told << QString("selected %1%2").arg(index).arg(manually ? " by hand" : "");
    }

    QString shown;
    QStringList told;
    /// Every record the frame handed over, in order.
    QList<Home::SpotlightDataPtr> received;
};

} // namespace Vexlin::Testing
