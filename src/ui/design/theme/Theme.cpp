#include "ui/design/theme/Theme.h"

#include "core/logging/VELog.h"
#include "engine/rendering/PicturesAhead.h"
#include "ui/design/theme/ThemeEntries.h"

namespace Vexlin {
namespace {

QColor ColorOrWhite(const ColorReferenceRecord& role) {
    return role.GetColor().value_or(Color::White());
}

QVariantMap TextStyle(const TypographyRecord& style) {
    return {{"font", style.Font()}, {"minSize", style.MinSize()}, {"size", style.MaxSize()}};
}

} // namespace

Theme::Theme() : QQmlPropertyMap(this, nullptr) {
    AddThemeEntries<ColorReferenceRecord>(*this, RecordId, ColorOrWhite);
    AddThemeEntries<AlphaReferenceRecord>(*this, RecordId,
                                          [](const auto& role) { return role.Alpha().value_or(1); });
    AddThemeEntries<TypographyRecord>(*this, RecordId, TextStyle);
    AddThemeEntries<MetricRecord>(*this, RecordId, &MetricRecord::value);
    QStringList pictureNames;
    AddThemeEntries<ImageRecord>(*this, RecordId, [&pictureNames](const ImageRecord& image) {
        pictureNames.append(image.Id);
        return QUrl(image.icon);
    });
    freeze();
    // The theme is made with the first scene, well before the splash screen shows the theme's pictures. Only
    // those it keeps are read: an edition's logo replaces the common one, which would never be asked for.
    QList<QUrl> pictures;
    for (const QString& name : pictureNames) {
        if (const QUrl picture = value(name).toUrl(); !pictures.contains(picture)) {
            pictures.append(picture);
        }
    }
    PicturesAhead::Read(pictures);
}

QColor Theme::ColorOf(const QString& role) {
    const auto* record = TablesManager::Find<ColorReferenceRecord>(RecordId, role);
    if (!record) {
        VELog::LogError("The theme has no colour \"" + role + '"');
        return Qt::white;
    }
    return ColorOrWhite(*record);
}

QColor Theme::alpha(const QColor& color, float opacity) const {
    return Color(color).WithAlpha(opacity);
}

} // namespace Vexlin
