#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin {

/// Brings the content bundles onto the device before they are mounted. It asks first on mobile data, shows
/// its progress on the splash screen, and offers to try again for as long as it fails.
class AddressablesDownloadManager : public StartupSingleton<AddressablesDownloadManager>,
                                    public IStartupSystemAsync {
public:
    std::optional<bool> Enabled() const override;
    /// False only when a later start has cancelled this one.
    Task<bool> StartupAsync() override;

private:
    /// No value when the size cannot be found out.
    Task<std::optional<qint64>> GetDownloadSize();
    Task<> WaitForSplashScreen(CancellationToken token);
    Task<> AskToDownload(qint64 size, CancellationToken token);
    Task<> AskToRetry(CancellationToken token);
    Task<bool> Download(CancellationToken token);

    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin
