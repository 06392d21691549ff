#include "app/startup/StartupTable.h"

#include <gtest/gtest.h>

#include <QSet>

namespace Vexlin::Testing {
namespace {

// Start-up would make and start a system twice: two managers of one kind, each answering to `Instance`.
TEST(StartupTable, NamesEachSystemOnce) {
    QSet<QString> seen;
    for (const StartupRow& row : StartupTable()) {
        EXPECT_FALSE(seen.contains(row.name)) << qPrintable(row.name) << " is in the table twice";
        seen.insert(row.name);
    }
}

} // namespace
} // namespace Vexlin::Testing
