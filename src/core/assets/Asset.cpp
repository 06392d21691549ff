/*
 * Turns a runtime key into a loaded asset. The key is first resolved to an address, whose suffix
 * then picks the reader: .qml for a template, .wav for a clip, anything else for a texture. A
 * failure at any of these steps is thrown.
 */
#include "core/assets/Asset.h"

#include "core/assets/ContentBundles.h"
#include "engine/objects/QmlFiles.h"

namespace Vexlin {
namespace {

QUrl Locate(const QString& key) {
    const QUrl url = ContentBundles::Instance()->Locate(key);
    if (url.isEmpty()) {
        throw std::runtime_error("No asset has the key " + key.toStdString());
    }
    return url;
}

bool IsTemplate(const QUrl& url) {
    return url.path().endsWith(".qml");
}

ObjectTemplate ReadTemplate(const QUrl& url) {
    QQmlComponent* const file = QmlFiles::CompileAt(url, QQmlComponent::PreferSynchronous);
    if (!file->isReady()) {
        throw std::runtime_error(file->errorString().trimmed().toStdString());
    }
    return ObjectTemplate(file);
}

} // namespace

AnyAsset ReadAsset(const QString& key) {
    const QUrl url = Locate(key);
    if (IsTemplate(url)) {
        return ReadTemplate(url);
    }
    // A .wav that gives no clip goes on to the throw at the end and is not tried as a texture.
    if (url.path().endsWith(".wav")) {
        if (const AudioClipPtr clip = AudioClip::Load(url)) {
            return clip;
        }
    } else if (const TexturePtr texture = Texture::Load(url); texture != Texture::Placeholder()) {
        return texture;
    }
    throw std::runtime_error("Cannot read " + url.toString().toStdString());
}

Task<AnyAsset> ReadAssetAsync(QString key) {
    if (const QUrl url = Locate(key); IsTemplate(url)) {
        // Only templates are awaited; clips and textures are read in the call below, without
        // suspending.
        co_await QmlFiles::WhenCompiled(QmlFiles::CompileAt(url, QQmlComponent::Asynchronous));
    }
    co_return ReadAsset(key);
}

} // namespace Vexlin
