#pragma once

#include "engine/records/Record.h"

namespace Vexlin {

/// The call that reports a user.
struct ReportModel {
    /// A request carries these by name, exactly as they are written here.
    enum class Reason { image, bully, spam, scam, speech, other };

    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, ProfileID, "profile_id");
        FIELD(QStringList, Reasons, "reasons");
        FIELD(QString, Notes, "notes");
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(int, StatusCode, "status_code");
        FIELD(QString, StatusMsg, "status_msg");
    };
};

} // namespace Vexlin
