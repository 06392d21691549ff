/*
 * Shows the latest log lines in a text field, rebuilding the whole text every half second or when
 * asked. Each refresh takes the recent lines, filters them if only problems are wanted, and writes
 * them newest first.
 */
#include "ui/debug/ConsoleGui.h"

#include "engine/events/ConsoleText.h"
#include "engine/events/EngineLog.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {
namespace {

constexpr double RefreshSeconds = 0.5;

bool IsProblem(const QString& line) {
    // A problem is known only by the prefix of its line.
    return line.startsWith("Warning: ") || line.startsWith("Error: ") || line.startsWith("Exception: ");
}

} // namespace

void ConsoleGui::Update() {
    if (Clock::RealTime() - lastRefresh >= RefreshSeconds) {
        Refresh();
    }
}

void ConsoleGui::SetProblemsOnly(bool only) {
    problemsOnly = only;
    Refresh();
}

void ConsoleGui::Refresh() {
    // A refresh on request also restarts the half-second wait.
    lastRefresh = Clock::RealTime();
    QStringList lines = EngineLog::RecentLines();
    if (problemsOnly) {
        // Filtering before the count lets `lineCount` problems appear even when ordinary lines lie
        // between them.
        lines.removeIf([](const QString& line) { return !IsProblem(line); });
    }
    QStringList shown;
    for (qsizetype index = lines.size() - 1; index >= 0 && shown.size() < lineCount; --index) {
        // Log lines carry colour markup and may quote what users wrote: the console shows them as plain text.
        shown.append(ConsoleText(lines[index], false));
    }
    output->SetIsRichText(false);
    output->SetText(shown.join('\n'));
}

} // namespace Vexlin
