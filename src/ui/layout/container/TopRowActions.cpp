#include "ui/layout/container/TopRowActions.h"

#include <QJSEngine>

#include "engine/events/Guard.h"

namespace Vexlin {

TopRowActions* TopRowActions::Instance() {
    // One for the whole run, shared by the scenes of every screen and the top panel.
    static TopRowActions* const instance = new TopRowActions();
    return instance;
}

TopRowActions* TopRowActions::create(QQmlEngine* /*qmlEngine*/, QJSEngine* /*jsEngine*/) {
    TopRowActions* const instance = Instance();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void TopRowActions::SetHostAvailable(bool available) {
    if (available == hostAvailable) {
        return;
    }
    hostAvailable = available;
    emit changed();
}

void TopRowActions::Hold(QObject* owner, Offer buttons) {
    if (holderKey != owner) {
        if (holder) {
            disconnect(holder, &QObject::destroyed, this, nullptr);
        }
        // A screen that goes without giving them back gives them back as it goes.
        connect(owner, &QObject::destroyed, this, [this, owner] { Release(owner); });
    }
    holder = owner;
    holderKey = owner;
    offer = std::move(buttons);
    emit changed();
}

void TopRowActions::Release(const QObject* owner) {
    if (owner == nullptr || holderKey != owner) {
        return;
    }
    if (holder) {
        disconnect(holder, &QObject::destroyed, this, nullptr);
    }
    holder = nullptr;
    holderKey = nullptr;
    offer = {};
    emit changed();
}

void TopRowActions::OpenSettings() {
    Guarded([&] {
        if (SettingsShown() && offer.settingsUsable && offer.openSettings) {
            offer.openSettings();
        }
    });
}

void TopRowActions::OpenCampaigns() {
    Guarded([&] {
        if (CampaignsShown() && offer.openCampaigns) {
            offer.openCampaigns();
        }
    });
}

} // namespace Vexlin
