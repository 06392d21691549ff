/*
 * Checks the bridge between the app and device features: text messages, the contact picker and the
 * share sheet. Each test puts a lambda in the place where the device would act, calls the bridge,
 * and then plays the user's answer. These hooks are shared and capture locals of the test, so they
 * are emptied again before it ends.
 */
#include "platform/native/NorkaNative.h"

#include "engine/objects/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/sharing/LocalShareSheet.h"
#include "tests/support/engine/EngineTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace Vexlin::Testing {
namespace {

using NativeBridge = EngineTest;

TEST_F(NativeBridge, IsOneObjectAndItsTextMessageIsEncoded) {
    const Ref<NorkaNative> native = NorkaNative::p_Instance();
    EXPECT_EQ(NorkaNative::p_Instance().Get(), native.Get());
    EXPECT_EQ(NorkaNative::GetAndroidOSVersion(), 34);

    QString opened;
    Device::Override().openUrl = [&](const QString& url) { opened = url; };
    native->SendSMS("+1 555&x=1", "Hi? #1 & more");
    // The number is encoded as well as the body: its & and = become %26 and %3D, so they cannot be
    // read as parts of the query.
    EXPECT_EQ(opened, "sms:%2B1%20555%26x%3D1?body=Hi%3F%20%231%20%26%20more");
    Device::Override().openUrl = {};
}

TEST_F(NativeBridge, APickedContactArrivesWithItsMissingPartsEmpty) {
    const Ref<NorkaNative> native = NorkaNative::p_Instance();
    QStringList picked;
    native->OnContactPicked.Add(Lifetime::Forever(), [&](QString name, QString number, QString email) {
        picked = {name, number, email};
    });
    int shown = 0;
    NorkaNative::ShowContactPicker = [&] { ++shown; };
    native->PickContact();
    native->PickContact();
    // Asking twice showed the picker twice; the answer comes separately, through this event.
    NorkaNative::ContactPickerPicked.Raise("Ada", "555", "");
    EXPECT_EQ(picked, QStringList({"Ada", "555", ""}));
    EXPECT_EQ(shown, 2);

    // The same event is reached from JSON, where an absent number or email becomes an empty
    // string.
    native->OnPickContactFinished(R"({"name":"Bo"})");
    EXPECT_EQ(picked, QStringList({"Bo", "", ""}));
    picked.clear();
    // An empty answer raises no event. The list was cleared first, since a raised event would
    // leave three entries in it.
    native->OnPickContactFinished("");
    EXPECT_TRUE(picked.isEmpty());
    NorkaNative::ShowContactPicker = {};
}

TEST_F(NativeBridge, AShareCopiesItsFilesForTheChosenAppOrIsDeclined) {
    QTemporaryDir pictures;
    LocalShareSheet::picturesFolder = pictures.path();
    LocalShareSheet& sheet = LocalShareSheet::Instance();
    QString shownText;
    sheet.Show = [&](const ShareRequest& request) { shownText = request.text; };
    QList<std::pair<ShareResult, QString>> results;

    QImage picture(4, 4, QImage::Format_RGBA8888);
    picture.fill(Qt::red);
    ShareRequest request;
    request.pictures.append({picture, "Image.png"});
    request.text = "Look";
    request.onResult = {Lifetime::Forever(),
                        [&](ShareResult result, const QString& target) { results.append({result, target}); }};
    sheet.Open(request);
    EXPECT_EQ(shownText, "Look");
    // Choosing an app is what copies the pictures and reports the result; the returned paths are
    // those of the copies.
    const QStringList sent = sheet.Choose("com.instagram.android");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].endsWith(QString(LocalShareSheet::SharesFolderName) + "/Image.png"));
    EXPECT_TRUE(QFile::exists(sent[0]));

    // The same request can be opened again, and each opening adds one result: first shared with
    // its target, then declined with an empty one.
    sheet.Open(request);
    sheet.Decline();
    const decltype(results) expected{{ShareResult::Shared, "com.instagram.android"},
                                     {ShareResult::NotShared, ""}};
    EXPECT_EQ(results, expected);
    sheet.Show = {};
}

} // namespace
} // namespace Vexlin::Testing
