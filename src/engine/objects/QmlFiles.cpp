#include "engine/objects/QmlFiles.h"

#include "engine/objects/Engine.h"

#include <QDirIterator>
#include <QQmlEngine>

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

} // namespace

const QMap<QString, QUrl>& QmlFiles::All() {
    static const QMap<QString, QUrl> files = ListFiles();
    return files;
}

QQmlComponent* QmlFiles::Compile(const QString& name, QQmlComponent::CompilationMode mode) {
    if (!All().contains(name)) {
        return nullptr;
    }
    static QHash<QString, QPointer<QQmlComponent>> compiled;
    const QQmlComponent* const known = compiled.value(name);
    if (!known || (known->isLoading() && mode == QQmlComponent::PreferSynchronous)) {
        compiled.insert(name, new QQmlComponent(Engine::Qml(), All().value(name), mode, Engine::Qml()));
    }
    return compiled.value(name);
}

} // namespace Vexlin
