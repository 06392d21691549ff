/*
 * Writes each report as one JSON line that carries the keys set so far, the time in UTC and the
 * message or failure text, with one lock around both keys and file.
 */
#include "platform/crashes/CrashReporter.h"

#include "engine/records/JsonText.h"
#include "platform/storage/DataFolder.h"

#include <QDateTime>
#include <QFile>

#include <mutex>

namespace Vexlin {
namespace {

// Answers are parsed on workers, which may report too.
std::mutex mutex;
ValueMap context;

void Append(const QString& kind, const QString& text) {
    // The lock is not recursive, so no caller may hold it already.
    const std::scoped_lock lock(mutex);
    // A copy, so that the time and text of this report do not stay for the next one.
    ValueMap line = context;
    line.Set("time", DateTime::FromQDateTime(QDateTime::currentDateTimeUtc()));
    line.Set(kind, text);
    if (QFile file(DataFolder::File(CrashReporter::FileName)); file.open(QIODevice::Append)) {
        file.write(WriteJson(line) + '\n');
    }
}

} // namespace

void CrashReporter::SetUserId(const QString& userId) {
    SetCustomKey("user", userId);
}

void CrashReporter::SetCustomKey(const QString& key, const QString& value) {
    const std::scoped_lock lock(mutex);
    context.Set(key, value);
}

void CrashReporter::Log(const QString& message) {
    Append("message", message);
}

void CrashReporter::Report(const std::exception& failure) {
    Append("failure", failure.what());
}

} // namespace Vexlin
