/*
 * Hands QML the escaping and icon helpers and the icon font's family name, holding no state of its
 * own.
 */
#pragma once

#include "engine/typography/Fonts.h"
#include "engine/typography/RichText.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// The rich-text helpers, for QML: `Markup.plain(user.name)`, `Markup.icon("lock")`.
class Markup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString iconFamily READ IconFamily CONSTANT)

public:
    /// See `RichText::Escape`.
    Q_INVOKABLE QString plain(const QString& text) const { return RichText::Escape(text); }
    /// See `Fonts::IconCharacter`.
    Q_INVOKABLE QString icon(const QString& name) const { return Fonts::IconCharacter(name); }

private:
    // Private to C++ callers, yet QML can read it, since the property's generated code belongs to
    // this class.
    QString IconFamily() const { return Fonts::IconFamily; }
};

} // namespace Vexlin
