#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// Localised text for QML: `text: Loc.get("Common/Ok")` or `Loc.get("Store/PRICE", [coins])`. Such a binding
/// follows the language, because `get` is a property that announces a change along with it.
class Loc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QJSValue get READ Getter NOTIFY textsChanged)

public:
    Loc();

    /// The translation with its arguments and keywords filled in; empty for an empty term.
    Q_INVOKABLE QString translate(const QString& term, const QVariantList& arguments = {}) const;

signals:
    void textsChanged();

private:
    QJSValue Getter();
};

} // namespace Vexlin
