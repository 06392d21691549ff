/*
 * Feeds ConsoleText a table of messages twice each, first without colours and then with them, and
 * compares the results with the exact text expected.
 */
#include "engine/events/ConsoleText.h"

#include <gtest/gtest.h>

namespace Vexlin {
namespace {

struct ConsoleCase {
    const char* message;
    const char* plain;
    const char* coloured;
};

// The file log keeps the markup; the console shows it as colours, or not at all.
TEST(ConsoleText, ConsoleShowsMarkupAsColoursOrDropsIt) {
    // A closing tag writes a full reset, so whatever is still open is written again: red inside
    // bold ends as reset, bold, reset. An unclosed colour is reset at the end of the text.
    const ConsoleCase cases[] = {
        {"<color=green>[StartupManager]</color> ready", "[StartupManager] ready",
         "\x1b[32m[StartupManager]\x1b[0m ready"},
        {"<b><color=red>Failed</color></b>", "Failed", "\x1b[1m\x1b[31mFailed\x1b[0m\x1b[1m\x1b[0m"},
        {"<color=#FF8000>hex</color>", "hex", "\x1b[38;2;255;128;0mhex\x1b[0m"},
        {"<color=Magenta>unclosed", "unclosed", "\x1b[35munclosed\x1b[0m"},
        {"<color=nonsense>x</color>", "x", "x\x1b[0m"},
        {"a < b and <tag> stay", "a < b and <tag> stay", "a < b and <tag> stay"},
    };
    for (const ConsoleCase& c : cases) {
        EXPECT_EQ(ConsoleText(c.message, false), c.plain) << c.message;
        EXPECT_EQ(ConsoleText(c.message, true), c.coloured) << c.message;
    }
}

} // namespace
} // namespace Vexlin
