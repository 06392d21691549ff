#pragma once

#include "engine/controls/Sprite.h"

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// The icons of the design tables, for QML. `Icons.mail` is the address "icon:mail", which fits wherever a
/// picture's address or an icon token is wanted.
class Icons : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The id of the record that holds the icons, and the scheme of their addresses.
    static constexpr auto RecordId = "icon";

    Icons();

    /// An icon for C++: `Icons::SpriteOf("mail")`. An unknown one is logged and gives an empty sprite.
    static Sprite SpriteOf(const QString& name);

private:
    /// What the icons are made of, in the order of the tables: the names of the icon font's glyphs, or the
    /// addresses of pictures.
    static QStringList Addresses();
};

} // namespace Vexlin
