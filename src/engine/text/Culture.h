#pragma once

#include <QLocale>
#include <QString>

namespace Vexlin {

/// The separators, names and date patterns of one language. Nothing here depends on the process's locale.
class Culture {
public:
    /// `name` is a language code such as "de" or "es-MX".
    explicit Culture(const QString& name);

    /// The culture of logs, stored texts and the wire.
    static const Culture& Invariant();
    /// The culture of the language on screen: American English until the localisation sets another.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    QString DecimalSeparator() const { return locale.decimalPoint(); }
    QString GroupSeparator() const { return isInvariant ? QStringLiteral(",") : locale.groupSeparator(); }

    // Date patterns in the notation of DateTime::ToString.
    QString ShortDatePattern() const;
    QString LongDatePattern() const;
    QString ShortTimePattern() const;
    QString LongTimePattern() const;

    const QLocale& Locale() const { return locale; }

private:
    Culture() = default;

    bool UsesTwelveHourClock() const;

    QLocale locale = QLocale::c();
    bool isInvariant = true;
};

} // namespace Vexlin
