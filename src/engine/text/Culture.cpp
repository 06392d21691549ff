/*
 * Supplies the date and time patterns of a culture and holds the process's current one. The
 * invariant culture has fixed patterns, while others take their dates from QLocale and only the
 * choice of clock for their times.
 */
#include "engine/text/Culture.h"

namespace Vexlin {

namespace {

Culture& CurrentCulture() {
    static Culture current("en-US");
    return current;
}

} // namespace

Culture::Culture(const QString& name) : locale(name), isInvariant(locale == QLocale::c()) {}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    return CurrentCulture();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentCulture() = culture;
}

QString Culture::ShortDatePattern() const {
    if (isInvariant) {
        return "MM/dd/yyyy";
    }
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Widens a two-digit year, so M/d/yy becomes M/d/yyyy. The check comes first because replacing
    // within "yyyy" would double it to eight letters.
    return pattern.contains("yyyy") ? pattern : pattern.replace("yy", "yyyy");
}

QString Culture::LongDatePattern() const {
    return isInvariant ? "dddd, dd MMMM yyyy" : locale.dateFormat(QLocale::LongFormat);
}

QString Culture::ShortTimePattern() const {
    return UsesTwelveHourClock() ? "h:mm tt" : "HH:mm";
}

QString Culture::LongTimePattern() const {
    return UsesTwelveHourClock() ? "h:mm:ss tt" : "HH:mm:ss";
}

bool Culture::UsesTwelveHourClock() const {
    // Qt marks a twelve-hour format with AP in either case.
    return !isInvariant && locale.timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive);
}

} // namespace Vexlin
