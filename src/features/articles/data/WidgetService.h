/*
 * Declares the claim and status calls for reward widgets, with the requests they take and the
 * Result they share. A caller builds a request from a widget id, awaits the call and tests the
 * code before touching the data.
 */
#pragma once

#include "core/network/Service.h"
#include "core/network/records/Request.h"
#include "engine/tasks/Task.h"
#include "features/articles/data/WidgetModels.h"

namespace Vexlin::Articles {

/// Claims the reward of an article's widget and reads its status again. Failures other than the two
/// expected refusals show the server-error popup here.
class WidgetService : public Service<WidgetService> {
public:
    static constexpr auto CLAIM_WIDGET_ENDPOINT = "articles://claimable_widget_instances/claim";
    static constexpr auto CLAIM_WIDGET_INFO = "articles://articles/widget_info";
    // The refresh request spells the same key again in its WidgetId field; there it is a plain
    // field, while a claim sends it as a filter.
    static constexpr auto CLAIMABLE_DEFINITION_FILTER_KEY = "widget_id";
    static constexpr int CLAIM_FAILED_NORKA_ERROR_CODE = 13800;
    static constexpr int ALREADY_CLAIMED_NORKA_ERROR_CODE = 13801;

    // SUCCESS comes only with data that is not null; the other codes returned carry none.
    enum class ClaimResultCode {
        SUCCESS = 0,
        ALREADY_CLAIMED = 1,
        EXPIRED = 2,
        CLAIM_FAILED = 3,
        UNKNOWN_ERROR = 4
    };

    struct ClaimWidgetRequest : Request {
        RECORD(ClaimWidgetRequest, Request);
        ClaimWidgetRequest() = default;
        explicit ClaimWidgetRequest(const QString& claimableDefinitionId);
    };

    struct ClaimWidgetRefreshRequest : Request {
        RECORD(ClaimWidgetRefreshRequest, Request);
        static constexpr auto id = "id";
        static constexpr auto status = "status";
        FIELD(QString, WidgetId, "widget_id");
        ClaimWidgetRefreshRequest() = default;
        explicit ClaimWidgetRefreshRequest(const QString& claimableDefinitionId);
    };

    struct ClaimableWidgetUpdateData {
        RECORD(ClaimableWidgetUpdateData);
        FIELD(WidgetData, WidgetUpdate, "widget");
    };

    // Filled by position in the co_return statements, so the order of the members matters.
    template <class T>
    struct Result {
        std::shared_ptr<T> data;
        // Starts as the failure code, so a bare `co_return {}` can never read as a success.
        ClaimResultCode code = ClaimResultCode::UNKNOWN_ERROR;
        QString error;
    };

    Task<Result<Redemption::RedemptionResponseData>> ClaimAsync(ClaimWidgetRequest request);
    Task<Result<ClaimableWidgetUpdateData>> RefreshClaimStatus(ClaimWidgetRefreshRequest request);
};

} // namespace Vexlin::Articles
