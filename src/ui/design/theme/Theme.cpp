/*
 * Fills the theme's property map from the design tables, one kind of record after another, and
 * answers C++ look-ups of colours and pictures. The kinds share one set of property names, so an
 * id used by two kinds keeps the value inserted last: a metric `title` would replace a typography
 * `title`.
 */
#include "ui/design/theme/Theme.h"

#include "core/logging/VELog.h"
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
    AddThemeEntries<ImageRecord>(*this, RecordId, &Theme::PictureOf);
    freeze();
}

QList<QUrl> Theme::Pictures() {
    QList<QUrl> pictures;
    // Entries are keyed by id, so an overridden picture is already gone; the test below drops a
    // picture that two ids share.
    for (const QVariant& picture : ThemeEntries<ImageRecord>(RecordId, &Theme::PictureOf)) {
        if (!pictures.contains(picture.toUrl())) {
            pictures.append(picture.toUrl());
        }
    }
    return pictures;
}

QUrl Theme::PictureOf(const ImageRecord& image) {
    return QUrl(image.icon);
}

QColor Theme::ColorOf(const QString& role) {
    const auto* record = TablesManager::Find<ColorReferenceRecord>(RecordId, role);
    if (!record) {
        VELog::LogError("The theme has no colour \"" + role + '"');
        return Qt::white;
    }
    // A record that yields no colour gives white too, but unlogged.
    return ColorOrWhite(*record);
}

QColor Theme::alpha(const QColor& color, float opacity) const {
    return Color(color).WithAlpha(opacity);
}

} // namespace Vexlin
