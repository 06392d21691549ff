/*
 * Turns decimals into short fractions and back. Convert writes the decimals as n over a power of
 * ten, divides both by a simple divisor to reach about 1/N, tries the neighbouring fractions and
 * keeps the nearest. Rounding comes first and itself uses Convert: DecimalRound reads the
 * denominator of its step, passing 0 for the inner rounding so that the recursion ends there.
 */
#include "features/store/business/FractionConverter.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <numeric>

namespace Vexlin::Store {
namespace {

/// Enough digits for a float's odds, and few enough that 10^digits fits in 64 bits.
constexpr int MaxDigits = 15;

/// The digits of a fraction f in [0, 1), without the leading "0.".
QString FractionDigits(double fraction) {
    // Fixed notation keeps small values free of an exponent, and trimming stops at the point: 0.25
    // gives 25, and a value that rounds to zero gives an empty string.
    QString text = QString::number(fraction, 'f', MaxDigits);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    const qsizetype point = text.indexOf('.');
    return point < 0 ? QString() : text.mid(point + 1);
}

quint64 PowerOfTen(qsizetype digits) {
    quint64 power = 1;
    for (qsizetype i = 0; i < digits; ++i) {
        power *= 10;
    }
    return power;
}

long double Distance(long double whole, long double numerator, long double denominator, long double target) {
    return std::fabs(whole + numerator / denominator - target);
}

} // namespace

quint64 FractionConverter::GreatestCommonDivisor(quint64 valA, quint64 valB) {
    if (valA == 0) {
        return valB;
    }
    return valB != 0 && valA > valB ? valA - valB : valA;
}

FractionConverter::Fraction FractionConverter::Convert(double pvalue, double dplaces) {
    double v = std::fabs(pvalue);
    if (dplaces != 0) {
        v = DecimalRound(v, dplaces);
    }
    // Whole numbers, zero included, give all zeros; DecimalRound takes the 0 denominator to mean
    // no rounding.
    if (v == std::round(v)) {
        return {0, 0, 0};
    }
    const double w = std::trunc(v);
    const QString digits = FractionDigits(v - w);
    const quint64 p = PowerOfTen(digits.size());
    const quint64 n = digits.toULongLong();
    // n is below p here, so unless n is 0 this returns n itself, which leads to 1 over p / n
    // rounded down: 0.3 is 3 over 10 and becomes 1/3.
    const quint64 h = GreatestCommonDivisor(n, p);
    quint64 numerator = h ? n / h : n;
    quint64 denominator = h ? p / h : p;

    // The candidates around the 1/N fraction; ties keep the earlier one.
    const long double target = std::fabs(static_cast<long double>(pvalue));
    const long double nu = numerator;
    const long double de = denominator;
    // For 0.4 the start is 1/2, off by 0.1; 1/3 is off by about 0.067 and wins. A denominator of 1
    // is not lowered, which avoids dividing by zero.
    const std::pair<long double, long double> candidates[] = {
        {nu, de}, {nu + 1, de}, {nu - 1, de}, {nu, de + 1}, {nu, denominator == 1 ? de : de - 1}};
    int best = 0;
    long double bestDistance = std::numeric_limits<long double>::max();
    for (int index = 0; index < 5; ++index) {
        const long double distance = Distance(w, candidates[index].first, candidates[index].second, target);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    switch (best) {
    case 1:
        ++numerator;
        break;
    case 2:
        --numerator;
        break;
    case 3:
        ++denominator;
        break;
    case 4:
        denominator = denominator == 1 ? denominator : denominator - 1;
        break;
    default:
        break;
    }
    // A 1/N caption of a chance such as 0.75 would read 1/1, a certainty: the reduced fraction says 3/4.
    if (numerator >= denominator && n > 0) {
        // For 0.75, n = 75 and p = 100 share the divisor 25.
        const quint64 divisor = std::gcd(n, p);
        numerator = n / divisor;
        denominator = p / divisor;
    }
    const int whole = static_cast<int>(pvalue < 0 ? -w : w);
    return {whole, numerator, denominator};
}

QString FractionConverter::ConvertToString(double pvalue, double dplaces) {
    const auto [whole, numerator, denominator] = Convert(pvalue, dplaces);
    QString text;
    if (whole > 0) {
        text = QString::number(whole);
    }
    if (denominator != 0 && numerator > 0) {
        if (!text.isEmpty()) {
            text += ' ';
        }
        text += QString("%1/%2").arg(numerator).arg(denominator);
    }
    return text;
}

double FractionConverter::DecimalRound(double val, double places) {
    const quint64 d = std::get<2>(Convert(places, 0));
    if (d == 0) {
        return val;
    }
    // With a step of 0.25 the denominator is 4: 0.3 becomes 1.2, then 1, then 0.25.
    const double scaled = val * static_cast<double>(d);
    // Halves go to the even neighbour.
    return std::nearbyint(scaled) / static_cast<double>(d);
}

// Splits off the whole part, then the fraction: 1-1/2 gives 1.5. More than two pieces leave whole
// at 0 and fraction empty, so the result is 0, as it is for a zero denominator.
double FractionConverter::Convert(const QString& value) {
    const QChar separator = value.contains('-') ? QChar('-') : QChar(' ');
    const QStringList pieces = value.split(separator);
    QString whole = "0";
    QString fraction;
    if (pieces.size() == 1) {
        fraction = pieces[0];
    } else if (pieces.size() == 2) {
        whole = pieces[0];
        fraction = pieces[1];
    }
    bool ok = false;
    const QStringList parts = fraction.split('/');
    if (parts.size() == 2) {
        const double wholeValue = whole.toDouble(&ok);
        bool okTop = false;
        bool okBottom = false;
        const double top = parts[0].toDouble(&okTop);
        const double bottom = parts[1].toDouble(&okBottom);
        if (!ok || !okTop || !okBottom || bottom == 0) {
            return 0;
        }
        return wholeValue + top / bottom;
    }
    // A plain number arrives here with the 0 of whole in front: 0.5 is read as 00.5.
    const double number = (whole + fraction).toDouble(&ok);
    return ok ? number : 0;
}

} // namespace Vexlin::Store
