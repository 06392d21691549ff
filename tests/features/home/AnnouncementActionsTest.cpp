#include "features/home/presentation/announcements/AnnouncementActions.h"
#include "platform/device/Device.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using AnnouncementActions = EngineTest;

// The review address is a remote setting: only a secure web address with a host reaches the system's opener.
TEST_F(AnnouncementActions, OnlyASecureWebAddressOfTheReviewPageIsOpened) {
    QStringList opened;
    Device::Override().openUrl = [&opened](const QString& url) { opened.append(url); };
    struct Case {
        QString address;
        bool opens;
    };
    for (const Case& c :
         {Case{"https://www.vexlin.test/apps/review", true}, Case{"", false}, Case{"https://", false},
          Case{"http://www.vexlin.test/apps/review", false}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"market://details?id=vexlin", false}}) {
        opened.clear();
        UseSettings("[Store]\nRateAppUrl = " + c.address);
        Home::AnnouncementActions::RateApp();
        EXPECT_EQ(opened, c.opens ? QStringList{c.address} : QStringList{}) << qPrintable(c.address);
    }
    Device::Override().openUrl = {};
}

} // namespace
} // namespace Vexlin::Testing
