#include "sandbox/controls/RequestLog.h"

#include <QRegularExpression>

namespace Vexlin::Sandbox {
namespace {

constexpr std::size_t Capacity = 10'000;

// By pattern, so that a malformed body gives nothing away either.
QString WithoutSecrets(const QByteArray& body) {
    static const QRegularExpression secret(
        R"re("(access|access_token|refresh_token)"\s*:\s*"(\\.|[^"\\])*"?)re");
    return QString::fromUtf8(body).replace(secret, R"("\1":"hidden")");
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
    if (const QString name = request.method + ' ' + endpoint; !isKnown && !unknownEndpoints.contains(name)) {
        unknownEndpoints.append(name);
    }
    if (entries.size() == Capacity) {
        entries.pop_front();
        ++firstId;
    }
    const int id = firstId + static_cast<int>(entries.size());
    entries.push_back(Record({
        {"id", id},
        {"method", request.method},
        {"endpoint", endpoint},
        {"query", QString::fromUtf8(request.query)},
        {"headers", HeadersOf(request)},
        {"body", WithoutSecrets(request.body)},
        {"profile_id", profileId},
        {"status", 0},
    }));
    return id;
}

void RequestLog::SetStatus(int id, int status) {
    if (id >= firstId) {
        entries.at(id - firstId)["status"] = status;
    }
}

Array RequestLog::After(int id) const {
    const qint64 skipped = std::clamp<qint64>(qint64(id) - firstId + 1, 0, std::ssize(entries));
    return Array(entries.begin() + skipped, entries.end());
}

} // namespace Vexlin::Sandbox
