#pragma once

#include "engine/records/Record.h"

/// The personal-information records of the older JSON back end.
namespace Vexlin::Profile {

struct GetPersonalInfoData {
    struct ResponseData {
        RECORD(ResponseData);
        FIELD(QString, email);
        FIELD(QString, consent);
        FIELD(bool, age_verification);
    };
};

struct PostPersonalInfoData {
    struct RequestData {
        RECORD(RequestData);
        /// "yes" when marketing was accepted, else "no".
        FIELD(QString, consent);
        FIELD(bool, age_verification);
    };
};

struct PostUpdateEmailData {
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, email);
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
    };
};

} // namespace Vexlin::Profile
