/*
 * Posts a report on a profile to the Drovel server and turns the outcome into one of two
 * callbacks, which the response handler owns by value.
 */
#include "core/account/ReportService.h"

#include "core/account/ReportModel.h"
#include "core/network/NetworkUtility.h"

namespace Vexlin {

void ReportService::ReportRequest(const QString& profileID, const QString& reportNotes,
                                  const QStringList& reportReason, std::function<void()> onSuccess,
                                  std::function<void()> onError) {
    const ReportModel::RequestData report{
        .ProfileID = profileID, .Reasons = reportReason, .Notes = reportNotes};
    NetworkUtility::CreatePostWebRequest<ReportModel::ResponseData>(REPORT_ENDPOINT, report, Server::Drovel)
        .Send(
            [onSuccess = std::move(onSuccess), onError = std::move(onError)](const auto&, const auto& info) {
                // info may be empty, so it is tested before its response code is read; a missing
                // one counts as an error.
                if (info && info->ResponseCode() == ErrorCodes::OK) {
                    onSuccess();
                } else {
                    onError();
                }
            });
}

} // namespace Vexlin
