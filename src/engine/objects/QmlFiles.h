#pragma once

#include <QMap>
#include <QQmlComponent>
#include <QUrl>

namespace Vexlin {

/// The QML files in the resources, by their name without folder or suffix.
class QmlFiles {
public:
    static const QMap<QString, QUrl>& All();

    /// The compiled file, or null if there is no such file. It is compiled once; with `Asynchronous` it may
    /// still be loading.
    static QQmlComponent* Compile(const QString& name,
                                  QQmlComponent::CompilationMode mode = QQmlComponent::PreferSynchronous);
};

} // namespace Vexlin
