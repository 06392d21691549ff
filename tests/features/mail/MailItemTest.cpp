/*
 * Checks which picture a mail row shows for a mail's status. Row builds a small scene from markup
 * and keeps its image in envelope, then each test feeds the row a status and reads the image's
 * source back. The position in the icon list carries the meaning: the first icon is for opened
 * mail, the second for unread.
 */
#include "features/mail/presentation/MailItem.h"
#include "engine/controls/RawImage.h"
#include "features/mail/presentation/MailInstanceModel.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Mail;

class MailItemTest : public EngineTest {
protected:
    /// A row whose icons are those given, as URLs.
    Ref<MailItem> Row(const QString& icons) {
        // The icons replace %1 inside the brackets, so callers pass them already quoted and
        // separated by commas.
        const Ref<SceneObject> row = Instantiate(QString(R"(
            Item {
                RawImage { id: envelope; objectName: "Envelope" }
                MailItem { image: envelope; icons: [%1] }
            })")
                                                     .arg(icons));
        // Set as a side effect, so envelope is only usable after Row has run.
        envelope = row->FindDescendant("Envelope")->GetComponent<RawImage>();
        return row->GetComponentInChildren<MailItem>();
    }

    static std::shared_ptr<MailInstanceModel> Mail(const QString& status) {
        MailInstance mail;
        mail.Id = "m1";
        mail.status = status;
        return std::make_shared<MailInstanceModel>(mail);
    }

    Ref<RawImage> envelope;
};

TEST_F(MailItemTest, AnOpenedMailShowsTheReadIconAndAnyOtherTheUnreadOne) {
    const Ref<MailItem> row = Row(R"("qrc:/ui/design/images/coin.png", "qrc:/ui/design/images/gem.png")");
    row->SetMailData(Mail("opened"));
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/coin.png"));
    row->SetMailData(Mail("sent"));
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/gem.png"));
    row->SetMailData(Mail(""));
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/gem.png"));
    // Going back to the opened icon first makes the next check count, since the unread icon was
    // already showing.
    row->SetMailData(Mail("opened"));
    row->SetMailDataForLimboPack();
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/gem.png"))
        << "the unopened packs count as unread";
}

TEST_F(MailItemTest, AnIconListWithoutTheUnreadIconLeavesThePictureAsItWas) {
    const Ref<MailItem> row = Row(R"("qrc:/ui/design/images/coin.png")");
    row->SetMailData(Mail("opened"));
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/coin.png"));
    // With one icon there is no second entry to show, so the coin set by the opened mail stays.
    row->SetMailData(Mail("sent"));
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/coin.png"));
    row->SetMailDataForLimboPack();
    EXPECT_EQ(envelope->Source(), QUrl("qrc:/ui/design/images/coin.png"));
}

} // namespace
} // namespace Vexlin::Testing
