#pragma once

#include <QStringView>

#include <cstdint>
#include <iterator>

namespace Vexlin::Sandbox {

/// Random numbers that depend on a name alone. Unlike the standard distributions, they are the same with
/// every compiler and library.
class Dice {
public:
    explicit Dice(QStringView seed);

    /// A whole number from `low` to `high`, both included.
    int Roll(int low, int high);

    /// A number from `low` up to `high`.
    double Between(double low, double high);

    template <typename Choices>
    const auto& Pick(const Choices& choices) {
        return choices[Roll(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::uint32_t Next();

    std::uint64_t state = 0;
};

} // namespace Vexlin::Sandbox
