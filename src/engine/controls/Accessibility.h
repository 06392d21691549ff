#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// Whether an assistive technology, such as a screen reader, reads the app, for QML:
/// `Accessible.name: Accessibility.active ? text : ""`. Qt looks up an item's accessible interface at every
/// change of its name, reader or not, so a name that follows a text which often changes (a card's count in a
/// grid) is given only while a reader is there; when one comes, every such name is given at once.
class Accessibility : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    explicit Accessibility(QObject* parent = nullptr);
    ~Accessibility() override;

    bool IsActive() const { return active; }

Q_SIGNALS:
    void activeChanged();

private:
    void accessibilityActiveChanged(bool isActive) override;

    bool active = QAccessible::isActive();
};

} // namespace Vexlin
