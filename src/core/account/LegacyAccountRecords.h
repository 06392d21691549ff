#pragma once

#include "core/account/LegacyProfile.h"
#include "engine/records/Record.h"

// The account calls of the two older back ends. The legacy one takes forms, keyed by member name, not by wire
// key.
namespace Vexlin {

/// "fan/check_email". Status 200 accepts the address; otherwise `msg` is for the user.
struct CheckEmailData {
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, email);
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(QString, msg);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
    };
};

/// Asks whether a fan name is free.
struct FanCheckNameData {
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, fan_name);
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(QString, msg);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
    };
};

/// "fan/send_verify": an empty form, and any answer.
struct SendVerificationData {
    struct RequestData {
        RECORD(RequestData);
    };

    struct ResponseData {
        RECORD(ResponseData);
    };
};

/// "profile/update". Only the fields that are set are sent.
struct UpdateSettingsData {
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, EmailOn, "email_on");
        FIELD(QString, SoundOn, "sound_on");
        FIELD(QString, Language, "lang");

        RequestData() = default;
        RequestData(bool emailOn, bool soundOn)
            : EmailOn(emailOn ? "yes" : "no"), SoundOn(soundOn ? "yes" : "no") {}
        explicit RequestData(const QString& language) : Language(language) {}
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
    };
};

/// "profile/show".
struct FanProfileData {
    struct Reward {
        RECORD(Reward);
        FIELD(int, credits);
        FIELD(int, xp);
    };

    struct UserMessage {
        RECORD(UserMessage);
        FIELD(QString, credit);
        FIELD(QString, image_name);
        FIELD(QString, message);
        FIELD(QString, sound_name);
        FIELD(QString, title);
        FIELD(QString, reward_message);
        FIELD(QString, streak_message);
        FIELD(std::optional<Reward>, reward);
    };

    struct RequestData {
        RECORD(RequestData);
        FIELD(bool, awards);
        FIELD(bool, cards);
        FIELD(bool, starters);
        FIELD(qint64, card_mod);
        FIELD(QString, fan_name);

        RequestData() = default;
        explicit RequestData(const QString& fanName) : fan_name(fanName) {}
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(QString, jwt);
        FIELD(QString, error);
        FIELD(std::optional<LegacyFan>, fan);
        FIELD(std::optional<UserMessage>, user_msg);
    };
};

/// A fan's personal information.
struct FanExtraInfoData {
    struct FanExtraInfo {
        RECORD(FanExtraInfo);
        FIELD(QStringList, Apps, "apps");
        FIELD(int, Created, "created");
        FIELD(QString, ProfileId, "pid");
        FIELD(QString, EmailAddress, "emaili");
    };

    struct RequestData {
        RECORD(RequestData);
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
        FIELD(std::optional<FanExtraInfo>, ExtraInfo, "extra_info");
        FIELD(qint64, timestamp);
    };
};

} // namespace Vexlin
