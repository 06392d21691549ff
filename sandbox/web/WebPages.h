#pragma once

#include "sandbox/frame/Http.h"

namespace Vexlin::Sandbox {

/// The maker's web site: the help pages that the app opens in its browser.
HttpResponse ServeWebPage(const HttpRequest& request);

} // namespace Vexlin::Sandbox
