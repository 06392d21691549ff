/*
 * Checks when saving a consent choice writes its file again and when it leaves the file alone.
 * Each case gets a folder of its own, brings a service and the file to some state, and notes the
 * file's inode. The service then saves once more: a changed inode means a new file. A fresh
 * service finally reads the choice back, so the content is checked whether or not it was written.
 */
#include "platform/consent/LocalConsentService.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/engine/EngineTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace Vexlin::Testing {
namespace {

class Consent : public testing::Test, public LogWatch {
protected:
    static QString Path() { return DataFolder::File(LocalConsentService::FileName); }

    /// Tells a file written again, which is a new one put in the old one's place, from the one left alone.
    static ino_t FileId() {
        // A missing file gives 0, so a file that appears where there was none counts as written.
        struct stat info{};
        return ::stat(qPrintable(Path()), &info) == 0 ? info.st_ino : 0;
    }

    // The bytes are flushed and the file closed as `file` goes out of scope, before the service
    // saves over it.
    static void Write(const QByteArray& bytes) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folders;
};

} // namespace

TEST_F(Consent, TheFileIsWrittenUnlessItHoldsTheChoiceSavedAlready) {
    using Service = std::unique_ptr<LocalConsentService>;
    const auto given = [](bool isGiven) {
        auto service = std::make_unique<LocalConsentService>();
        service->UpdateConsent("C0002", isGiven);
        return service;
    };
    // Unlike `given`, this leaves the choice on disk and the service aware of having saved it.
    const auto saved = [&](bool isGiven) {
        Service service = given(isGiven);
        service->SaveChanges();
        return service;
    };
    // Each brings a service that holds the choice "given", and its file, to the state named; the service then
    // saves its choice again.
    const struct {
        const char* name;
        std::function<Service()> setUp;
        bool isWritten;
    } cases[] = {
        {"on the first run", [&] { return given(true); }, true},
        {"saved already in this run", [&] { return saved(true); }, false},
        {"read from the file at start",
         [&] {
             saved(true);
             return std::make_unique<LocalConsentService>();
         },
         false},
        {"a choice changed since it was saved",
         [&] {
             Service service = saved(false);
             service->UpdateConsent("C0002", true);
             return service;
         },
         true},
        {"removed since it was saved",
         [&] {
             Service service = saved(true);
             EXPECT_TRUE(QFile::remove(Path()));
             return service;
         },
         true},
        {"changed behind the app's back",
         [&] {
             // The second service puts "refused" in the file while the first still remembers
             // saving "given", so memory alone would wrongly skip the write.
             Service service = saved(true);
             saved(false);
             return service;
         },
         true},
        {"corrupt",
         [&] {
             // The service is made before the broken file, so it does not meet it at start.
             Service service = given(true);
             Write("{\"consent\": {\"C0002\": tr");
             return service;
         },
         true},
        {"after a write that failed",
         [&] {
             // A folder standing at the file's path makes the first save fail. Once it is removed,
             // the service must not take that failed choice for saved.
             EXPECT_TRUE(QDir().mkpath(Path()));
             ExpectProblem("could not be kept");
             Service service = saved(true);
             EXPECT_TRUE(QDir().rmdir(Path()));
             return service;
         },
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Comes before setUp, so that no service finds the file of the case before.
        ASSERT_TRUE(DataFolder::Use(folders.filePath(test.name)));
        const Service service = test.setUp();
        // Taken after setUp, whose own saves must not count.
        const ino_t before = FileId();

        service->SaveChanges();

        EXPECT_EQ(FileId() != before, test.isWritten);
        EXPECT_EQ(LocalConsentService().ConsentStatus("C0002"), ConsentService::ConsentGiven);
    }
}

} // namespace Vexlin::Testing
