#include "ui/design/theme/Icons.h"

#include "core/logging/VELog.h"
#include "ui/design/theme/ThemeEntries.h"
#include "ui/design/tokens/TokenData.h"

namespace Vexlin {

Icons::Icons() : QQmlPropertyMap(this, nullptr) {
    Texture::AddScheme(RecordId, [](const QUrl& address) { return SpriteOf(address.path()).texture; });
    IconTokenData::AcceptAddresses();
    AddThemeEntries<IconRecord>(*this, RecordId,
                                [](const IconRecord& icon) { return QString(RecordId) + ':' + icon.Id; });
    freeze();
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
