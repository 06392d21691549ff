#pragma once

#include "engine/animation/Channel.h"
#include "engine/objects/Authored.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Vexlin {

/// What one object does during a clip: `Keyframes { target: badge; opacity: [0, 1]; scale: [0, 1.2, 1] }`.
/// A list gives the values to pass through; a single value is approached from wherever the property is.
class Keyframes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vexlin::Ease::Type ease READ GetEase WRITE SetEase)

public:
    /// What keyframes take from their clip when they do not say otherwise.
    struct Defaults {
        QObject* target = nullptr;
        Ease::Type ease = Ease::Type::QuadraticOut;
    };

    Ease::Type GetEase() const { return ease.value_or(Defaults().ease); }
    void SetEase(Ease::Type type) { ease = type; }

    /// Adds a channel for each authored property. Returns the target and the ease that they use.
    Defaults AddChannels(std::vector<Channel>& channels, const Defaults& defaults) const;

private:
    std::optional<Ease::Type> ease;

    AUTHORED_REF(QObject, target);
    /// When each value is reached, as shares of the clip; evenly spaced by default.
    AUTHORED(QList<qreal>, times);

    AUTHORED(QVariant, opacity);
    AUTHORED(QVariant, scale);
    AUTHORED(QVariant, rotation);
    AUTHORED(QVariant, width);
    AUTHORED(QVariant, height);
    AUTHORED(QVariant, color);
    AUTHORED(QVariant, visible);
    /// These shift an item (y down) from where its anchors or its layout put it.
    AUTHORED(QVariant, offsetX);
    AUTHORED(QVariant, offsetY);
    /// Any other property: `property: "fillAmount"; values: [0, 1]`.
    AUTHORED(QString, property);
    AUTHORED(QVariant, values);
};

} // namespace Vexlin
