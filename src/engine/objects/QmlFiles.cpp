/*
 * Finds QML files by name in a map built once from the resources, and keeps their components in a
 * cache by address, which both ways of compiling share. A caller that asked for asynchronous
 * compiling can then await the end of loading.
 */
#include "engine/objects/QmlFiles.h"

#include "engine/objects/Engine.h"
#include "engine/objects/ResourceFiles.h"
#include "engine/tasks/PendingWork.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QFileInfo>
#include <QQmlEngine>

namespace Vexlin {

const QMap<QString, QUrl>& QmlFiles::All() {
    static const QMap<QString, QUrl> files = [] {
        QMap<QString, QUrl> named;
        for (const QString& path : ResourceFiles::WithSuffix(u".qml")) {
            // ":/ui/Home.qml" gives the key "Home" and the address "qrc:/ui/Home.qml". Where two
            // folders hold the same name, the later one in the walk replaces the earlier.
            named.insert(QFileInfo(path).completeBaseName(), QUrl("qrc" + path));
        }
        return named;
    }();
    return files;
}

QQmlComponent* QmlFiles::Compile(const QString& name, QQmlComponent::CompilationMode mode) {
    return All().contains(name) ? CompileAt(All().value(name), mode) : nullptr;
}

QQmlComponent* QmlFiles::CompileAt(const QUrl& url, QQmlComponent::CompilationMode mode) {
    static QHash<QUrl, QPointer<QQmlComponent>> compiled;
    const QQmlComponent* const known = compiled.value(url);
    // A component still loading cannot serve a synchronous caller, so a new one takes its place in
    // the cache; the old one is not deleted, as others may be waiting on it.
    if (!known || (known->isLoading() && mode == QQmlComponent::PreferSynchronous)) {
        compiled.insert(url, new QQmlComponent(Engine::Qml(), url, mode, Engine::Qml()));
    }
    return compiled.value(url);
}

Task<> QmlFiles::WhenCompiled(QQmlComponent* file) {
    if (!file->isLoading()) {
        co_return;
    }
    const PendingWork pending("compiling " + file->url().toString());
    const TaskCompletionSource<> compiled;
    QObject::connect(file, &QQmlComponent::statusChanged, [compiled] { compiled.TrySetResult(); });
    co_await compiled.GetTask();
}

} // namespace Vexlin
