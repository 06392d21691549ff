#pragma once

#include "sandbox/frame/Http.h"

namespace Vexlin::Sandbox {

namespace Domain {
inline const QString Root = "vexlin.test";
inline const QString Services = "services." + Root;
inline const QString Gateway = "gateway." + Root;
inline const QString Legacy = "legacy." + Root;
inline const QString Assets = "assets." + Root;
inline const QString Config = "config." + Root;
/// The maker's web site.
inline const QString Web = "www." + Root;
} // namespace Domain

/// The kinds of server that the sandbox stands in for. Each has its own way to check and answer a request.
enum class Family { Unknown, Main, Gateway, Legacy, Assets, Config, Control, Web };

/// What a request is addressed to.
struct Address {
    /// Reads the host and the path. A host of the main family names the service ("store://purchase"); the
    /// others get the schemes "gateway", "legacy", "assets", "config", "control" and "web".
    static Address Of(const HttpRequest& request);

    bool IsOlderFamily() const { return family == Family::Gateway || family == Family::Legacy; }

    Family family = Family::Unknown;
    QString endpoint;
};

} // namespace Vexlin::Sandbox
