#pragma once

#include "engine/tasks/Task.h"

#include <QString>

namespace Vexlin::Login {

/// Signs in with an account of the app's own.
struct NorkaLoginManager {
    /// True once signed in with the profile loaded. A refusal has shown its popup already.
    static Task<bool> SigninNorkaAuth(QString username, QString password);
    static void OnSupport();
};

} // namespace Vexlin::Login
