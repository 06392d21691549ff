#pragma once

#include "tests/support/app/Journey.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Testing {

/// The popup scene on a bare app, with a back key, so that popups can be opened and answered.
class PopupsTest : public Journey {
protected:
    void Open(const JourneySetup& setup = {}) {
        LaunchBare(setup);
        Show("Item { BackButtonManager {} }");
        ShowScene("Popup");
        manager = PopupManager::Instance();
        ASSERT_TRUE(manager);
    }

    /// Notes what ran, in order.
    PopupCallback Note(const QString& what) {
        return {Lifetime::Forever(), [this, what] { heard << what; }};
    }

    QString Heard() { return std::exchange(heard, {}).join(' '); }

    Ref<PopupManager> manager;
    QStringList heard;
};

} // namespace Vexlin::Testing
