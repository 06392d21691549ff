/*
 * Publishes the design tables' icons to QML as addresses and turns those addresses back into
 * sprites. The constructor registers the texture scheme and the token converter, fills the map,
 * then freezes it and sends the icons' sources to be painted or read ahead. The tables must be
 * there before the first use, since without them the map is frozen empty.
 */
#include "ui/design/theme/Icons.h"

#include "core/logging/VELog.h"
#include "engine/rendering/PicturesAhead.h"
#include "ui/design/tables/IconFont.h"
#include "ui/design/theme/ThemeEntries.h"
#include "ui/design/tokens/TokenData.h"

namespace Vexlin {

Icons::Icons() : QQmlPropertyMap(this, nullptr) {
    Texture::AddScheme(RecordId, [](const QUrl& address) { return SpriteOf(address.path()).texture; });
    IconTokenData::AcceptAddresses();
    AddThemeEntries<IconRecord>(*this, RecordId,
                                [](const IconRecord& icon) { return QString(RecordId) + ':' + icon.Id; });
    freeze();
    // The first screens are made while start-up waits on the network: their icons are ready by then, the
    // glyphs painted and the pictures read.
    QStringList glyphs;
    QList<QUrl> pictures;
    for (const QString& icon : Addresses()) {
        // A source without a scheme is a glyph's name: `star` is relative, `qrc:/star.png` is not.
        if (const QUrl address(icon); address.isRelative()) {
            glyphs.append(icon);
        } else {
            pictures.append(address);
        }
    }
    IconFont::PaintAhead(glyphs);
    PicturesAhead::Read(pictures);
}

QStringList Icons::Addresses() {
    QStringList addresses;
    const TablesManager* tables = TablesManager::Instance();
    if (!tables) {
        return addresses;
    }
    for (const auto* record : tables->GetRecords<IconVariantRecord>()) {
        if (record->Id != RecordId) {
            continue;
        }
        for (const IconRecord& icon : record->variants) {
            // Variants may share a source, which is then painted or read once.
            if (!addresses.contains(icon.icon)) {
                addresses.append(icon.icon);
            }
        }
    }
    return addresses;
}

Sprite Icons::SpriteOf(const QString& name) {
    const auto* record = TablesManager::Find<IconRecord>(RecordId, name);
    if (!record) {
        VELog::LogError("The design tables have no icon \"" + name + '"');
        return {};
    }
    return record->Icon();
}

} // namespace Vexlin
