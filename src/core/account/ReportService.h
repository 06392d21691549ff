#pragma once

#include "core/network/Service.h"

#include <QStringList>

namespace Vexlin {

/// Reports a user to the moderators.
class ReportService : public Service<ReportService> {
public:
    static constexpr auto REPORT_ENDPOINT = "users://profiles/report";

    /// Exactly one of the callbacks runs, whether or not the caller is still there. Only HTTP 200 succeeds.
    void ReportRequest(const QString& profileID, const QString& reportNotes, const QStringList& reportReason,
                       std::function<void()> onSuccess, std::function<void()> onError);
};

} // namespace Vexlin
