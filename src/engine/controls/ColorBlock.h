#pragma once

#include "engine/text/Color.h"

#include <QObject>

namespace Vexlin {

/// Nothing hovers on a touch screen, so `Highlighted` is only ever shown on request.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tints by which a control shows its state. In QML: `colors.pressedColor: "grey"`.
struct ColorBlock {
    Q_GADGET
    Q_PROPERTY(QColor normalColor MEMBER normalColor)
    Q_PROPERTY(QColor highlightedColor MEMBER highlightedColor)
    Q_PROPERTY(QColor pressedColor MEMBER pressedColor)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    Q_PROPERTY(QColor disabledColor MEMBER disabledColor)
    Q_PROPERTY(float colorMultiplier MEMBER colorMultiplier)
    Q_PROPERTY(float fadeDuration MEMBER fadeDuration)

public:
    QColor normalColor = Qt::white;
    QColor highlightedColor = Qt::white;
    QColor pressedColor{200, 200, 200};
    QColor selectedColor = Qt::white;
    QColor disabledColor{200, 200, 200, 128};
    float colorMultiplier = 1;
    /// In seconds.
    float fadeDuration = 0.1F;

    /// The state's colour times the multiplier.
    Color TintFor(SelectionState state) const;

    bool operator==(const ColorBlock&) const = default;
};

} // namespace Vexlin
