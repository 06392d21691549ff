#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class EarnCurrencyPopup;
class PopupPanel;

/// Makes live popups from their templates, one template for each popup class, under a given parent. The
/// popup manager's scene carries one of the two kinds.
class PopupFactory : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A new popup of exactly this class (not of a subclass), or none when there is no template for it.
    template <class T>
    Ref<T> CreatePopup(const Ref<QObject>& parent) {
        const Ref<T> popup = Resolve<T>(CreateObject(T::staticMetaObject, parent).Get());
        return popup && popup->metaObject() == &T::staticMetaObject ? popup : nullptr;
    }

    // The popups that are made by purpose rather than by class.
    virtual Ref<PopupPanel> InstantiateBlueButtons(const Ref<QObject>& parent) = 0;
    virtual Ref<PopupPanel> InstantiateFTUEPopup(const Ref<QObject>& parent) = 0;
    virtual Ref<PopupPanel> InstantiateNotEnoughGemsPopup(const Ref<QObject>& parent) = 0;
    virtual bool HasNotEnoughGemsPopup() const { return false; }
    virtual Ref<EarnCurrencyPopup> InstantiateNotEnoughCurrencyPopup(const Ref<QObject>& parent) = 0;
    virtual bool HasNotEnoughCurrencyPopup() const { return false; }

protected:
    /// The template's field for a popup class; null for a class that is made by no template.
    static const char* TemplateFieldOf(const QMetaObject& popupClass);

    virtual Ref<SceneObject> CreateObject(const QMetaObject& popupClass, const Ref<QObject>& parent) = 0;
};

} // namespace Vexlin
