#pragma once

#include "engine/tasks/Task.h"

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
    /// The same for a file at any address, such as one of a content bundle.
    static QQmlComponent* CompileAt(const QUrl& url, QQmlComponent::CompilationMode mode);

    /// Ends when the file is no longer loading, whether it compiled or not.
    static Task<> WhenCompiled(QQmlComponent* file);
};

} // namespace Vexlin
