#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// Fades its object with all that is inside, and turns input on or off for the lot.
class CanvasGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float alpha READ Alpha WRITE SetAlpha NOTIFY alphaChanged)

public:
    /// When false, the controls inside look disabled and do not react. They still catch the pointer.
    OBSERVABLE(bool, interactable, Interactable, true);
    /// When false, the pointer passes through everything inside.
    OBSERVABLE(bool, blocksRaycasts, BlocksRaycasts, true);
    /// Makes the controls inside independent of the `interactable` of groups further out.
    OBSERVABLE(bool, ignoreParentGroups, IgnoreParentGroups, false);

    explicit CanvasGroup(QObject* parent = nullptr);

    /// The object's opacity.
    float Alpha() const;
    void SetAlpha(float alpha);

    /// The enabled group on `item` itself; null when it has none.
    static CanvasGroup* On(const QQuickItem* item);

    /// Whether the groups around `item` let its controls react.
    static bool AllowsInteraction(const QQuickItem* item);

Q_SIGNALS:
    void alphaChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifyControls();
};

/// An item that wants to know when the canvas groups around it change.
class ICanvasGroupListener {
public:
    virtual ~ICanvasGroupListener() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

} // namespace Vexlin
