#include "platform/consent/LocalConsentService.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/engine/EngineTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace Vexlin::Testing {
namespace {

class Consent : public testing::Test, public LogWatch {
protected:
    void SetUp() override { ASSERT_TRUE(DataFolder::Use(folders.filePath("first"))); }

    static bool Kept() { return QFile::exists(DataFolder::File(LocalConsentService::FileName)); }

    QTemporaryDir folders;
};

} // namespace

TEST_F(Consent, AChoiceSavedAgainUnchangedLeavesTheFileUnwrittenAndAChangeWritesIt) {
    LocalConsentService service;
    service.UpdateConsent("C0002", true);
    service.SaveChanges();
    ASSERT_TRUE(Kept());
    ASSERT_TRUE(QFile::remove(DataFolder::File(LocalConsentService::FileName)));

    service.SaveChanges();
    service.UpdateConsent("C0002", true);
    service.SaveChanges();
    EXPECT_FALSE(Kept());

    service.UpdateConsent("C0002", false);
    service.SaveChanges();
    ASSERT_TRUE(Kept());
    EXPECT_EQ(LocalConsentService().ConsentStatus("C0002"), ConsentService::ConsentWithheld);

    // What was read is known as kept too, but only in the folder it was read from.
    LocalConsentService read;
    ASSERT_TRUE(QFile::remove(DataFolder::File(LocalConsentService::FileName)));
    read.SaveChanges();
    EXPECT_FALSE(Kept());
    ASSERT_TRUE(DataFolder::Use(folders.filePath("second")));
    read.SaveChanges();
    ASSERT_TRUE(Kept());
    EXPECT_EQ(LocalConsentService().ConsentStatus("C0002"), ConsentService::ConsentWithheld);
}

} // namespace Vexlin::Testing
