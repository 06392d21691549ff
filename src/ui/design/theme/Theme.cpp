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
    QList<QUrl> pictures;
    AddThemeEntries<ImageRecord>(*this, RecordId, [&pictures](const auto& image) {
        pictures.append(QUrl(image.icon));
        return pictures.last();
    });
    freeze();
    // The theme is made with the first scene, well before the splash screen shows the theme's pictures.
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
