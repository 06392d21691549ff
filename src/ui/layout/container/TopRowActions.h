#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "engine/events/OwnedCallback.h"

class QJSEngine;
class QQmlEngine;

namespace Vexlin {

/// The buttons of a screen's top row that the header of the top panel shows in its stead. A screen whose top
/// row would hold nothing but the settings and campaigns buttons (home: no way back) hands them over while it
/// shows, so that they take no band of their own under a header that has room for them; while the top panel
/// is hidden, the screen keeps them.
class TopRowActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hostAvailable READ HostAvailable WRITE SetHostAvailable NOTIFY changed)
    Q_PROPERTY(QObject* holder READ Holder NOTIFY changed)
    Q_PROPERTY(bool hosted READ Hosted NOTIFY changed)
    Q_PROPERTY(bool settingsShown READ SettingsShown NOTIFY changed)
    Q_PROPERTY(bool settingsUsable READ SettingsUsable NOTIFY changed)
    Q_PROPERTY(bool campaignsShown READ CampaignsShown NOTIFY changed)

public:
    /// What a screen hands over, and what its buttons do.
    struct Offer {
        bool settings = false;
        bool settingsUsable = true;
        bool campaigns = false;
        OwnedCallback<> openSettings;
        OwnedCallback<> openCampaigns;
    };

    static TopRowActions* Instance();
    static TopRowActions* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    bool HostAvailable() const { return hostAvailable; }
    void SetHostAvailable(bool available);
    QObject* Holder() const { return holder.data(); }
    /// Whether the header shows the buttons now.
    bool Hosted() const { return hostAvailable && !holder.isNull(); }
    bool SettingsShown() const { return Hosted() && offer.settings; }
    bool SettingsUsable() const { return offer.settingsUsable; }
    bool CampaignsShown() const { return Hosted() && offer.campaigns; }

    /// The screen of `owner` hands its buttons over; a later one takes the place of an earlier.
    void Hold(QObject* owner, Offer buttons);
    /// Takes them back, if `owner` still holds them.
    void Release(const QObject* owner);

    Q_INVOKABLE void OpenSettings();
    Q_INVOKABLE void OpenCampaigns();

signals:
    void changed();

private:
    // Made only by Instance(), so that QML shares the one that the screens use.
    TopRowActions() = default;

    bool hostAvailable = false;
    QPointer<QObject> holder;
    // Who holds them, kept apart from `holder`, which is already empty while its object is being destroyed.
    const QObject* holderKey = nullptr;
    Offer offer;
};

} // namespace Vexlin
