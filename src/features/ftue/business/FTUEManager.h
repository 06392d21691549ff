#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

#include <QStringList>

namespace Vexlin::FTUE {

enum class FtuePageType { FirstPage, FtuePage, FinalPage, LoginSelection };

/// One of the first-time pages.
struct Page {
    QString Title;
    QString Body;
    QStringList Icons;
    /// Which model stands behind the page.
    QString MeshId;
    FtuePageType PageType = FtuePageType::FtuePage;
};

/// Holds the first-time pages, whose texts it reads once at start-up.
class FTUEManager : public StartupSingleton<FTUEManager>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override;
    const QList<Page>& GetPages() const { return ftuePages; }

private:
    QList<Page> ftuePages;
};

} // namespace Vexlin::FTUE
