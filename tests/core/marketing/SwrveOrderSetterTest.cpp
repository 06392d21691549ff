/*
 * Runs one column of buttons through several order strings and compares the names of its children,
 * front to back, with the expected row.
 */
#include "core/marketing/SwrveOrderSetter.h"

#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using SwrveOrderSetterTest = ToolkitTest;

TEST_F(SwrveOrderSetterTest, MovesTheNamedObjectsToTheFrontInTheirOrder) {
    // Names are matched without regard to case or surrounding spaces. With "twitter,google",
    // twitter has no object and is skipped, google moves to the front, and norka, facebook and
    // apple keep their relative order.
    const std::pair<QString, QString> cases[] = {
        {"", "norka facebook google apple"},
        {"google,facebook,norka", "google facebook norka apple"},
        {" Google , FACEBOOK ", "google facebook norka apple"},
        {"twitter,google", "google norka facebook apple"},
    };
    for (const auto& [order, expected] : cases) {
        Show(R"(Column { objectName: "buttons"
            Item { objectName: "norka" } Item { objectName: "facebook" } Item { objectName: "google" }
            Item { objectName: "apple" } })");
        const QHash<QString, Ref<SceneObject>> named{
            {"norka", Named("norka")}, {"facebook", Named("facebook")}, {"google", Named("google")}};
        SwrveOrderSetter::SetObjectOrder(named, order);
        QStringList shown;
        for (const QQuickItem* child : Named("buttons")->Item()->childItems()) {
            shown << child->objectName();
        }
        EXPECT_EQ(shown.join(' '), expected) << order.toStdString();
    }
}

} // namespace
} // namespace Vexlin::Testing
