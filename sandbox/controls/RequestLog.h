#pragma once

#include "sandbox/frame/Http.h"
#include "sandbox/frame/Json.h"

#include <deque>

namespace Vexlin::Sandbox {

/// The latest requests, for tests to look at. It is kept in memory, without passwords and tokens, and keeps
/// the start of a long body.
class RequestLog {
public:
    /// Returns the new entry's id; ids count up from 1.
    int Add(const HttpRequest& request, const QString& endpoint, const QString& profileId, bool isKnown);

    void SetStatus(int id, int status);

    /// The entries whose id is above `id`, oldest first.
    Array After(int id) const;

    /// Each address that was asked for and that no service answers, with its method.
    const QStringList& UnknownEndpoints() const { return unknownEndpoints; }

private:
    std::deque<Object> entries;
    std::deque<qint64> sizes;
    qint64 totalBytes = 0;
    int firstId = 1;
    QStringList unknownEndpoints;
};

} // namespace Vexlin::Sandbox
