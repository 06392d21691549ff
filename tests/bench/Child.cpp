/*
 * Starts a program and turns its marked output lines into two tables by key, one of arrival times
 * and numbers, one of words. The tables fill only while WaitFor or Finish runs, so Value and Text
 * find a key only after one of those has read its line. Failures are thrown as exceptions that
 * name the command line.
 */
#include "tests/bench/Child.h"

#include <QFileInfo>
#include <stdexcept>

namespace Vexlin::Bench {
namespace {

constexpr auto Prefix = "=bench= ";
constexpr int EndPatienceMilliseconds = 60'000;

std::runtime_error Failure(const QString& text) {
    return std::runtime_error(text.toStdString());
}

} // namespace

Child::Child(const QString& program, const QStringList& arguments, const QString& logFile)
    : description(QFileInfo(program).fileName() + ' ' + arguments.join(' ')) {
    process.setStandardErrorFile(logFile, QIODevice::Append);
    // Taken before the launch, so that every arrival time includes the time the program needs to
    // start.
    start = std::chrono::steady_clock::now();
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        throw Failure("Cannot start " + description);
    }
}

Child::~Child() {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

double Child::WaitFor(const QString& key, std::chrono::seconds patience) {
    // Patience counts from the program's start, not from this call: with 120 seconds, a call made
    // 50 seconds in waits at most 70.
    const auto deadline = start + patience;
    while (!lines.contains(key)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            throw Failure("Gave up waiting for \"" + key + "\" from " + description);
        }
        // Waits at most a second at a time, so that the deadline and the program's state are
        // looked at again even when no output comes.
        if (!process.waitForReadyRead(int(std::min<long>(left.count(), 1000)))) {
            if (process.state() == QProcess::NotRunning) {
                throw Failure(description + " ended before it said \"" + key + "\"");
            }
            continue;
        }
        ReadLines();
    }
    return lines[key].first;
}

double Child::Value(const QString& key) const {
    if (!lines.contains(key)) {
        throw Failure(description + " did not say \"" + key + "\"");
    }
    return lines[key].second;
}

QString Child::Text(const QString& key) const {
    if (!texts.contains(key)) {
        throw Failure(description + " did not say \"" + key + "\"");
    }
    return texts[key];
}

void Child::Finish() {
    if (!process.waitForFinished(EndPatienceMilliseconds)) {
        throw Failure(description + " did not end");
    }
    ReadLines();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Failure(description + " failed with exit code " + QString::number(process.exitCode()));
    }
}

void Child::ReadLines() {
    // One time serves all lines read in this call. An unfinished line stays in the buffer for the
    // next.
    const double arrived = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    while (process.canReadLine()) {
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (!line.startsWith(Prefix)) {
            continue;
        }
        const QString said = line.mid(qsizetype(strlen(Prefix)));
        const QString key = said.section(' ', 0, 0);
        const QString value = said.section(' ', 1);
        // "=bench= frames 480" gives the key "frames" and 480; words that are no number give 0
        // here. A repeated key replaces the earlier entry.
        lines.insert(key, {arrived, value.toDouble()});
        texts.insert(key, value);
    }
}

} // namespace Vexlin::Bench
