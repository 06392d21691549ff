#include "engine/objects/QmlFiles.h"

#include "engine/objects/Engine.h"
#include "engine/tasks/PendingWork.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlEngine>

#include <future>

namespace Vexlin {
namespace {

QMap<QString, QUrl> ListFiles() {
    QMap<QString, QUrl> files;
    QDirIterator entries(":/", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo file = entries.nextFileInfo();
        if (!file.filePath().startsWith(":/qt-project.org/")) {
            files.insert(file.completeBaseName(), QUrl("qrc" + file.filePath()));
        }
    }
    return files;
}

std::future<QMap<QString, QUrl>> listing;

} // namespace

const QMap<QString, QUrl>& QmlFiles::All() {
    static const QMap<QString, QUrl> files = [] {
        ListAhead();
        return listing.get();
    }();
    return files;
}

void QmlFiles::ListAhead() {
    if (!listing.valid()) {
        listing = std::async(std::launch::async, &ListFiles);
        // A run that ends before its first scene must not let the resources go while the thread reads them.
        qAddPostRoutine([] {
            if (listing.valid()) {
                listing.wait();
            }
        });
    }
}

QQmlComponent* QmlFiles::Compile(const QString& name, QQmlComponent::CompilationMode mode) {
    return All().contains(name) ? CompileAt(All().value(name), mode) : nullptr;
}

QQmlComponent* QmlFiles::CompileAt(const QUrl& url, QQmlComponent::CompilationMode mode) {
    static QHash<QUrl, QPointer<QQmlComponent>> compiled;
    const QQmlComponent* const known = compiled.value(url);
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
