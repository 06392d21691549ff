#pragma once

#include <QString>

#include <tuple>

namespace Vexlin::Store {

/// Turns a probability into a small fraction for odds captions: 0.25 is 1/4, 0.3 about 1/3, 2.5 is 2 1/2.
/// Numbers are held in 64 bits, so that long decimals fit.
struct FractionConverter {
    /// Whole part, numerator, denominator; (0, 0, 0) for a whole number.
    using Fraction = std::tuple<int, quint64, quint64>;

    /// `dplaces` is a rounding step written as a number (0.25 rounds to quarters); 0 does not round.
    static Fraction Convert(double pvalue, double dplaces);
    static QString ConvertToString(double pvalue, double dplaces);
    /// "1-1/2", "3 1/4" or a plain number; 0 when the text is none of them.
    static double Convert(const QString& value);
    static double DecimalRound(double val, double places);
    /// A single subtraction step, which is what the 1/N captions are made of.
    static quint64 GreatestCommonDivisor(quint64 valA, quint64 valB);
};

} // namespace Vexlin::Store
