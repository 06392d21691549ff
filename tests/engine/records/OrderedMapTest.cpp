#include "engine/records/OrderedMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vexlin {
namespace {

using Entries = std::vector<std::pair<QString, int>>;

Entries EntriesOf(const StringMap<int>& map) {
    Entries entries;
    for (const auto& [key, value] : map) {
        entries.emplace_back(key, value);
    }
    return entries;
}

/// Checks every lookup of the map against the entries it should hold, in their order.
void ExpectHolds(const StringMap<int>& map, const Entries& expected, int keys) {
    EXPECT_EQ(EntriesOf(map), expected);
    EXPECT_EQ(map.Count(), int(expected.size()));
    for (int key = 0; key < keys; ++key) {
        const QString name = "k" + QString::number(key);
        const auto found = std::ranges::find(expected, name, &std::pair<QString, int>::first);
        if (found == expected.end()) {
            EXPECT_FALSE(map.Contains(name)) << qPrintable(name);
            EXPECT_EQ(map.Find(name), nullptr) << qPrintable(name);
        } else {
            ASSERT_NE(map.Find(name), nullptr) << qPrintable(name);
            EXPECT_EQ(*map.Find(name), found->second) << qPrintable(name);
        }
    }
}

// Small maps look keys up along their entries and larger ones through an index, so the sizes go across that
// line both ways, with replacements and removals from the front, the middle and the end.
TEST(OrderedMapTest, KeepsOrderAndLookupsThroughGrowingAndShrinking) {
    for (const int size : {1, 7, 8, 9, 10, 30}) {
        StringMap<int> map;
        Entries expected;
        for (int key = 0; key < size; ++key) {
            map.Set("k" + QString::number(key), key);
            expected.emplace_back("k" + QString::number(key), key);
        }
        ExpectHolds(map, expected, size + 2);

        map.Set("k0", 100);
        expected.front().second = 100;
        EXPECT_FALSE(map.TryAdd("k0", 5));
        ExpectHolds(map, expected, size + 2);

        const StringMap<int> copy = map;
        for (const int removed : {size / 2, 0, size - 1}) {
            const QString name = "k" + QString::number(removed);
            const bool present =
                std::ranges::find(expected, name, &std::pair<QString, int>::first) != expected.end();
            EXPECT_EQ(map.Remove(name), present) << size << " " << qPrintable(name);
            std::erase_if(expected, [&](const auto& entry) { return entry.first == name; });
            ExpectHolds(map, expected, size + 2);
        }
        map[QStringLiteral("k0")] = 7;
        expected.emplace_back("k0", 7);
        ExpectHolds(map, expected, size + 2);
        // Grown again past the line after shrinking below it: the removed keys stay gone.
        for (int key = size; key < size + 2; ++key) {
            map.Set("k" + QString::number(key), key);
            expected.emplace_back("k" + QString::number(key), key);
        }
        ExpectHolds(map, expected, size + 2);
        EXPECT_EQ(copy.Count(), size) << "a copy keeps what it had";
        EXPECT_EQ(*copy.Find("k0"), 100);
    }
}

} // namespace
} // namespace Vexlin
