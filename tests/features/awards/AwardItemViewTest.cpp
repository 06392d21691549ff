/*
 * Shows awards in one small view and checks which look is switched on and how the date line
 * begins. Prepare builds the scene and collects its named parts, and has to run before Shown,
 * which uses both the view and the parts. A table pairs award JSON with the expected look and
 * text, and the same view is updated for each row, so leftovers from the row before would show as
 * well.
 */
#include "features/awards/presentation/AwardItemView.h"
#include "core/time/DateTimeUtility.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Awards;

class AwardItemViewTest : public ToolkitTest {
protected:
    // It returns void because the ASSERT checks leave the function with a plain return.
    void Prepare() {
        Show(
            R"(AwardItemView { title: title; description: body; timerText: line; timer: timer
                    timerObjects: [line]; activeRoot: active; claimObjects: [claim]; expiredRoot: over }
                TimerView { id: timer; timeRemaining: line }
                Label { id: title } Label { id: body } Label { id: line; objectName: "line" }
                Item { id: active; objectName: "active" } Item { id: claim; objectName: "claim" }
                Item { id: over; objectName: "over" })");
        ASSERT_TRUE(root) << "the QML did not load";
        // Inactive objects are included, so the view is found even if its object is switched off.
        view = root->GetComponentInChildren<AwardItemView>(Inactive::Include);
        ASSERT_TRUE(view) << "component";
        for (const char* name : {"active", "claim", "over", "line"}) {
            parts.insert(name, Named(name));
            EXPECT_TRUE(parts[name]) << name;
        }
    }

    // Gives a moment relative to now, negative for the past, with its JSON quotes already around
    // it. It can be joined into an object as it is.
    static QString At(double days) {
        return "\"" + DateTimeUtility::UtcNow().AddDays(days).ToString("o") + "\"";
    }

    /// Shows the award and tells which look is on and what the date line reads (null without one).
    std::pair<QString, QString> Shown(const QString& json) {
        view->UpdateValues(std::make_shared<AwardModel>(FromJson<AwardData>(json)), 1);
        StepFrames();
        // The looks are tried in turn, and "over" stands for neither of the first two being on.
        const QString look = parts["active"]->IsActive()  ? "active"
                             : parts["claim"]->IsActive() ? "claim"
                                                          : "over";
        const Ref<TextItem> line = parts["line"]->GetComponent<TextItem>();
        // A hidden line gives a null string, which the caller can tell from a visible line that is
        // empty.
        return {look, parts["line"]->IsActive() ? line->PlainText() : QString()};
    }

    Ref<AwardItemView> view;
    QHash<QString, Ref<SceneObject>> parts;
};

TEST_F(AwardItemViewTest, TheLookAndDateLineFollowTheStatusAndTheClock) {
    struct Case {
        QString json;
        QString look;
        QString linePrefix; // null: no line
    };
    const QString available = R"("definition_status": "available")";
    // Only the start of the line is compared, as the rest moves with the clock. A moment two days
    // ago is slightly older once shown, so it still reads "2 days", while for coming dates no
    // number is expected. An end already past beats "available", and with both dates ahead the
    // give-out in one day is shown before the end in three.
    const Case cases[] = {
        {"{" + available + R"(, "is_immediate": true})", "active", QString()},
        {"{" + available + R"(, "timed_giveout_time": )" + At(-1) + "}", "active", "In progress"},
        {"{" + available + R"(, "is_immediate": true, "expiration_date": )" + At(-2) + "}", "over",
         "Ended 2 days"},
        {"{" + available + R"(, "is_immediate": true, "expiration_date": )" + At(3) + "}", "active",
         "Ends in"},
        {"{" + available + R"(, "expiration_date": )" + At(3) + R"(, "timed_giveout_time": )" + At(1) + "}",
         "active", "Given out in"},
        {R"({"instance_status": "granted", "earned_at": )" + At(-1) + "}", "claim", "Earned · 1 day"},
        {R"({"instance_status": "claimed", "claimed_at": )" + At(-3) + "}", "over", "Claimed 3 days"},
        {R"({"definition_status": "expired", "timed_giveout_time": )" + At(-4) + "}", "over", "Ended 4 days"},
    };
    Prepare();
    for (const Case& c : cases) {
        const auto [look, line] = Shown(c.json);
        EXPECT_EQ(look, c.look) << c.json.toStdString();
        if (c.linePrefix.isNull()) {
            EXPECT_TRUE(line.isNull()) << c.json.toStdString() << " shows " << line.toStdString();
        } else {
            EXPECT_TRUE(line.startsWith(c.linePrefix))
                << c.json.toStdString() << " shows " << line.toStdString();
        }
    }
}

} // namespace
} // namespace Vexlin::Testing
