#pragma once

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

struct ImageRecord;

/// The edition's look, for QML: `Theme.accent`, `Theme.margin`, `Theme.title`. It has a property for each
/// variant of the "theme" records in the design tables.
class Theme : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The id of the records that make up the theme.
    static constexpr auto RecordId = "theme";

    Theme();

    /// A colour of the theme, for C++: `Theme::ColorOf("danger")`. An unknown one is logged and gives white.
    static QColor ColorOf(const QString& role);

    /// The pictures that the theme holds, for reading them ahead (`PicturesAhead`): only those it keeps, as
    /// an edition's logo replaces the common one, which nothing would ask for.
    static QList<QUrl> Pictures();

    /// `color` at another opacity.
    Q_INVOKABLE QColor alpha(const QColor& color, float opacity) const;

private:
    static QUrl PictureOf(const ImageRecord& image);
};

} // namespace Vexlin
