#pragma once

#include <QString>

namespace Vexlin {

/// The app's debug switches. Debug mode survives restarts and makes some services log every successful call;
/// the other switches are fixed for a build.
class DebugManager {
public:
    static constexpr bool IsDebugBuild = false;
    static constexpr bool TrimLogs = true;
    static constexpr bool LogAllVELevels = false;
    static constexpr bool LogAllVETags = false;
    static constexpr bool LogWebRequestsHeaders = false;
    static constexpr bool LogAnalytics = true;

    static bool IsDebugMode();
    static void SetIsDebugMode(bool isOn);
    static bool IsDebugMenuVisible();

    /// In debug mode, prints that a service call succeeded, with the seconds from request to answer and,
    /// where handling the answer took a millisecond or more, that time too.
    static void LogSuccessfulCall(const QString& service, const QString& operation, double requestSeconds,
                                  double handlingSeconds);

    /// Components skip their clean-up once this is true, since the whole app is going away.
    static bool ApplicationQuitting();
};

/// The start of one service call, for the line that `LogSuccessfulCall` writes once it has succeeded.
class ServiceCallTiming {
public:
    ServiceCallTiming(QString service, QString operation);

    /// The answer has come; what follows is the time spent reading it.
    void Answered();
    void LogSuccess() const;

private:
    QString service;
    QString operation;
    double start;
    double answered = 0;
};

} // namespace Vexlin
