/*
 * Records requests in memory for tests to read, and drops the oldest entries once a count or a
 * byte budget is reached. Entries, their sizes and totalBytes change together, and firstId is the
 * id of the oldest entry, so an id converts to an index by subtraction.
 */
#include "sandbox/controls/RequestLog.h"

#include <QRegularExpression>

namespace Vexlin::Sandbox {
namespace {

constexpr std::size_t Capacity = 10'000;
// What the log keeps of a body, and of all of them together: a body is read before any check.
constexpr qsizetype ExcerptBytes = 16 * 1024;
constexpr qint64 BudgetBytes = 32 * 1024 * 1024;
constexpr qsizetype MaxUnknownEndpoints = 1000;

// By pattern, so that a malformed or cut body gives nothing away either.
QString WithoutSecrets(const QByteArray& body) {
    // The closing quote is optional because the body is cut first: a token that the cut splits is
    // still replaced.
    static const QRegularExpression secret(
        R"re("(access|access_token|refresh_token)"\s*:\s*"(\\.|[^"\\])*"?)re");
    QString text = QString::fromUtf8(body.left(ExcerptBytes)).replace(secret, R"("\1":"hidden")");
    if (body.size() > ExcerptBytes) {
        text += QString("... (%1 bytes in all)").arg(body.size());
    }
    return text;
}

Object HeadersOf(const HttpRequest& request) {
    Object headers;
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        headers[name.toStdString()] = ToJson(name == "x-norka-auth" ? QString("hidden") : value);
    }
    return headers;
}

} // namespace

int RequestLog::Add(const HttpRequest& request, const QString& endpoint, const QString& profileId,
                    bool isKnown) {
    // An unknown address is listed once per method, and new ones are ignored when the list is
    // full.
    if (const QString name = request.method + ' ' + endpoint;
        !isKnown && unknownEndpoints.size() < MaxUnknownEndpoints && !unknownEndpoints.contains(name)) {
        unknownEndpoints.append(name);
    }
    Object entry = Record({
        {"id", 0},
        {"method", request.method},
        {"endpoint", endpoint},
        {"query", QString::fromUtf8(request.query)},
        {"headers", HeadersOf(request)},
        {"body", WithoutSecrets(request.body)},
        {"profile_id", profileId},
        {"status", 0},
    });
    // The size is measured once and stored, so that eviction subtracts the very number that was
    // added, even after SetStatus has changed the entry.
    const qint64 size = static_cast<qint64>(Serialize(entry).size());
    // An entry larger than the budget empties the log and is then stored alone.
    while (!entries.empty() && (entries.size() == Capacity || totalBytes + size > BudgetBytes)) {
        totalBytes -= sizes.front();
        sizes.pop_front();
        entries.pop_front();
        ++firstId;
    }
    // Eviction raises firstId, so ids go on counting: with ids 1 to 10,000 stored, the next
    // request drops 1 and gets 2 + 9,999 = 10,001.
    const int id = firstId + static_cast<int>(entries.size());
    entry["id"] = id;
    entries.push_back(std::move(entry));
    sizes.push_back(size);
    totalBytes += size;
    return id;
}

void RequestLog::SetStatus(int id, int status) {
    // The entry may have been evicted before its answer was ready; its status is then ignored.
    if (id >= firstId) {
        entries.at(id - firstId)["status"] = status;
    }
}

Array RequestLog::After(int id) const {
    // With firstId 3, After(5) skips three entries: 3, 4 and 5. An id before the oldest skips
    // none, and one past the newest gives an empty list. The sum is done in 64 bits so that an
    // extreme id cannot overflow.
    const qint64 skipped = std::clamp<qint64>(qint64(id) - firstId + 1, 0, std::ssize(entries));
    return Array(entries.begin() + skipped, entries.end());
}

} // namespace Vexlin::Sandbox
