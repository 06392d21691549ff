#include "core/localization/StringTables.h"
#include "engine/controls/InputField.h"
#include "engine/controls/RawImage.h"
#include "tests/support/engine/Pixels.h"
#include "tests/ui/design/DesignTest.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/design/components/SliderPresenter.h"
#include "ui/design/components/SliderView.h"
#include "ui/design/components/ToggleButtonPresenter.h"

#include <QAccessible>
#include <QQmlProperty>
#include <functional>

namespace Vexlin::Testing {
namespace {

class ComponentsTest : public DesignTest {
protected:
    /// Shows one control, and notes its three common events.
    template <class Presenter>
    Ref<Presenter> ShowControl(const QString& type, const QString& properties = {}) {
        Show(type + R"( { objectName: "Control"; width: 1000; )" + properties + " }");
        const auto presenter = Named<Presenter>("Control");
        presenter->OnPressed.Add(presenter.Get(), [this] { heard << "pressed"; });
        presenter->OnClick.Add(presenter.Get(), [this] { heard << "click"; });
        presenter->OnDisabledClick.Add(presenter.Get(), [this] { heard << "disabled"; });
        return presenter;
    }

    QString Heard() { return std::exchange(heard, {}).join(' '); }

    QString ShownTexts() const {
        QStringList shown;
        for (const auto& text : root->GetComponentsInChildren<TextItem>()) {
            shown << text->Text();
        }
        return shown.join('|');
    }

    /// A point on the middle line of an item, at a share of its width.
    static Vector2 Along(const Ref<QObject>& item, float share) {
        const Rect area = RectTransform::Of(item)->ScreenRect();
        return {area.x + area.width * share, area.Center().y};
    }

    /// Each label under the window that a reader reaches, with its role, its name and any description.
    static QString LabelsFound() {
        QStringList labels;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* const child = node->child(i);
                if (qobject_cast<TextItem*>(child->object())) {
                    const QAccessible::Role role = child->role();
                    const QString description = child->text(QAccessible::Description);
                    labels << QString("%1 %2 %3%4")
                                  .arg(child->object()->objectName(),
                                       role == QAccessible::Heading      ? "heading"
                                       : role == QAccessible::StaticText ? "text"
                                                                         : QString::number(role),
                                       child->text(QAccessible::Name),
                                       description.isEmpty() ? QString() : " (" + description + ")");
                }
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(Engine::Stage()->window()));
        return labels.join(" | ");
    }

    QStringList heard;
};

TEST_F(ComponentsTest, AButtonAndItsPresenterAgreeOnWhatATapMeans) {
    const auto presenter = ShowControl<ButtonPresenter>("PrimaryButton", "interactable: false");
    const auto button = Named<Button>("Control");

    hands.Tap(button);
    EXPECT_EQ(Heard(), "pressed disabled");
    hands.Press(Hands::CentreOf(button), Qt::RightButton);
    hands.Release();
    EXPECT_EQ(Heard(), "");

    presenter->SetInteractable(true);
    presenter->OnClick.Add(presenter.Get(), [&] { button->SetInteractable(false); });
    hands.Tap(button);
    EXPECT_EQ(Heard(), "pressed click");
    EXPECT_FALSE(presenter->IsInteractable());

    presenter->RemoveAllListeners();
    presenter->ForceClick();
    hands.Tap(button);
    EXPECT_EQ(Heard(), "pressed disabled");
}

TEST_F(ComponentsTest, AButtonTakesItsStatesAndSlotsBeforeItWakes) {
    const auto presenter = ShowControl<ButtonPresenter>("SecondaryButton", R"(
        visible: false; term: "Common/Ok"; trailingIcon: Icons.check; showOnHighlight: [dot]
        Item { id: dot; objectName: "Dot"; visible: false })");

    presenter->SetInteractable(false);
    presenter->SetHighlighted(true);
    presenter->SetText(0, "Common/Cancel");
    presenter->SetIcons({ExtendedIconTokenData("icon", "gift", ExtendedIconTokenData::Size::Lg)});
    presenter->SetActive(true);
    StepFrames(2);

    EXPECT_FALSE(Named<Button>("Control")->IsInteractable());
    EXPECT_TRUE(Named("Dot")->IsActive());
    EXPECT_EQ(ShownTexts(), "Cancel");
    EXPECT_EQ(presenter->IconControllers()[0]->Item()->size(), QSizeF(64, 64));
    EXPECT_FALSE(presenter->IconControllers()[1]->IsActive());
}

TEST_F(ComponentsTest, TextsFollowTheLanguageUnlessTheyAreRawOrCleared) {
    const auto row =
        ShowControl<ButtonPresenter>("ListRow", R"(term: "Common/Ok"; detailTerm: "Common/Error")");
    row->SetTexts({"Common/Cancel", {}, StringAndParams::Raw("Common/Ok")});
    row->SetText(3, "Common/Ok");
    EXPECT_EQ(ShownTexts(), "Cancel|Common/Ok");

    StringTables::Instance()->AddTable("German", "[Common]\nCancel = Abbrechen\nError = Fehler");
    StringTables::Instance()->SetCurrentLanguage("German");

    EXPECT_EQ(ShownTexts(), "Abbrechen|Common/Ok");
}

// Qt asks for an item's accessible interface at every change of its name, whether or not a reader is there; a
// label's name follows its text only while one is, and takes the text as a reader comes.
TEST_F(ComponentsTest, ALabelNamesItsTextForAScreenReaderAndOnlyForOne) {
    Show(
        R"(Column { Label { objectName: "Count"; text: "1" } HeadingLabel { objectName: "Title"; text: "Cards" } })");
    const auto name = [this](const QString& label) {
        QObject* const item = Named<TextItem>(label).Get();
        return QQmlProperty::read(item, "Accessible.name", qmlContext(item)).toString();
    };
    const auto count = Named<TextItem>("Count");
    count->SetText("2");
    EXPECT_EQ(name("Count"), "");

    QAccessible::setActive(true);
    EXPECT_EQ(name("Count"), "2");
    EXPECT_EQ(name("Title"), "Cards");
    count->SetText("<b>3</b>");
    EXPECT_EQ(name("Count"), "<b>3</b>");

    QAccessible::setActive(false);
    count->SetText("4");
    EXPECT_EQ(name("Count"), "");
}

// A reader that starts after the labels were made finds them from the window down as one that ran all along
// does: a heading as a heading, any other label as static text, each named by its words while the reader
// runs.
TEST_F(ComponentsTest, AReaderFindsEachLabelWithItsRoleWheneverItStarted) {
    Show(
        R"(Column { Label { objectName: "Count"; text: "1" } HeadingLabel { objectName: "Title"; text: "Cards" } })");

    QAccessible::setActive(true);
    EXPECT_EQ(LabelsFound(), "Count text 1 | Title heading Cards");
    // Made while the reader runs.
    const Ref<SceneObject> later = Instantiate(
        R"(Canvas { Column { Label { objectName: "Later"; text: "2" } TitleLabel { objectName: "Top"; text: "Sets" } } })");
    StepFrames();
    Named<TextItem>("Title")->SetText("Trades");
    EXPECT_EQ(LabelsFound(), "Count text 1 | Title heading Trades | Later text 2 | Top heading Sets");

    QAccessible::setActive(false);
    EXPECT_EQ(LabelsFound(), "Count text  | Title heading  | Later text  | Top heading ");
    QAccessible::setActive(true);
    EXPECT_EQ(LabelsFound(), "Count text 1 | Title heading Trades | Later text 2 | Top heading Sets");
    QAccessible::setActive(false);
}

// A label that QML names, or describes, keeps what QML said while a reader runs, whenever it started, and
// after it stops; its text names only the labels that QML names not.
TEST_F(ComponentsTest, ALabelNamedInQmlKeepsItsOwnNameForAReader) {
    Show(R"(Column {
        Label { objectName: "Owned"; text: "3"; Accessible.name: "Three cards owned" }
        Label { objectName: "Described"; text: "5"; Accessible.description: "Cards to trade" }
        HeadingLabel { objectName: "Title"; text: "Sets"; Accessible.name: "Your sets" }
    })");

    QAccessible::setActive(true);
    EXPECT_EQ(LabelsFound(),
              "Owned text Three cards owned | Described text 5 (Cards to trade) | Title heading Your sets");
    // Made while the reader runs.
    const Ref<SceneObject> later =
        Instantiate(R"(Canvas { Label { objectName: "Later"; text: "2"; Accessible.name: "Two new" } })");
    StepFrames();
    Named<TextItem>("Owned")->SetText("4");
    Named<TextItem>("Described")->SetText("6");
    EXPECT_EQ(LabelsFound(),
              "Owned text Three cards owned | Described text 6 (Cards to trade) | Title heading "
              "Your sets | Later text Two new");

    QAccessible::setActive(false);
    EXPECT_EQ(LabelsFound(),
              "Owned text Three cards owned | Described text  (Cards to trade) | Title heading "
              "Your sets | Later text Two new");
    QAccessible::setActive(true);
    EXPECT_EQ(LabelsFound(),
              "Owned text Three cards owned | Described text 6 (Cards to trade) | Title heading "
              "Your sets | Later text Two new");
    QAccessible::setActive(false);
}

TEST_F(ComponentsTest, ASliderReportsOnlyTheUsersChanges) {
    const auto presenter = ShowControl<SliderPresenter>("DesignSlider");
    const auto slider = root->GetComponentInChildren<Slider>();
    QList<float> values;
    presenter->OnValueChanged.Add(presenter.Get(), [&](float value) { values << value; });

    presenter->SetRange(1, 10, false);
    presenter->SetValue(2.5F);
    EXPECT_EQ(ShownTexts(), "|2.5|1|10");

    presenter->SetRange(0, 10, true);
    presenter->SetRangeVisible(false);
    hands.Tap(Along(slider, 0.99F));
    EXPECT_EQ(values, QList<float>{10});
    EXPECT_EQ(ShownTexts(), "|10");
    EXPECT_EQ(presenter->GetValue(), 2.5F);

    const auto mark = RectTransform::Of(root->FindDescendant("Mark"));
    for (const auto& [value, anchor] : {std::pair{5.5F, 0.6F}, {4.5F, 0.4F}, {20.0F, 1.0F}}) {
        presenter->SetMark(value);
        EXPECT_FLOAT_EQ(mark->AnchorMin().x, anchor) << value;
    }
}

TEST_F(ComponentsTest, ASliderWithoutAMarkStillReportsAndIgnoresTheMark) {
    Show(R"(Item {
        width: 1000; height: 80
        SliderView { slider: track }
        Slider { id: track; anchors.fill: parent; minValue: 0; maxValue: 10 }
    })");
    const auto view = root->GetComponentInChildren<SliderView>();
    const auto slider = root->GetComponentInChildren<Slider>();
    ASSERT_TRUE(view && slider);
    QList<float> values;
    view->OnValueChanged.Add(view.Get(), [&](float value) { values << value; });
    view->SetMarkVisible(true);
    view->SetMark(5);
    slider->SetValue(4);
    EXPECT_EQ(values, QList<float>{4});
}

TEST_F(ComponentsTest, AToggleFlipsOnceForATapOrADrag) {
    const auto presenter = ShowControl<ToggleButtonPresenter>("DesignToggle");
    const auto lever = root->GetComponentInChildren<Slider>();
    presenter->OnToggle.Add(presenter.Get(), [this](bool on) { heard << (on ? "on" : "off"); });

    presenter->SetToggled(true);
    EXPECT_EQ(Heard(), "");
    hands.Drag(Along(lever, 0.9F), Along(lever, 0.1F));
    EXPECT_EQ(Heard(), "click off");
    hands.Tap(Along(lever, 0.9F));
    EXPECT_EQ(Heard(), "click on");
    hands.Tap(Along(lever, 0.9F));
    EXPECT_EQ(Heard(), "click off");
    hands.Tap(Along(presenter, 0.2F));
    EXPECT_EQ(Heard(), "click on");

    presenter->SetInteractable(false);
    hands.Tap(Along(lever, 0.1F));
    EXPECT_EQ(Heard(), "");
}

TEST_F(ComponentsTest, ATextFieldTakesTypingAndTurnsRedWithAnError) {
    Show(R"(TextField { objectName: "Name"; width: 1000; term: "Common/Ok"; hintTerm: "Common/Continue" })");
    const auto box = root->GetComponentInChildren<InputField>();
    const auto error = Resolve<TextItem>(Named("Name")->Item()->property("errorLabel").value<QObject*>());

    hands.Tap(box);
    hands.Type("Mira");
    EXPECT_EQ(box->GetText(), "Mira");
    EXPECT_EQ(ShownTexts(), "OK|Continue");

    error->SetText("Taken");
    EXPECT_TRUE(box->property("invalid").toBool());
    EXPECT_EQ(ShownTexts(), "OK|Taken");
}

TEST_F(ComponentsTest, AButtonDrawsTheFaceOfItsColourAndATextButtonNone) {
    Show(R"(Item { width: 1000; height: 700
            PrimaryButton { objectName: "Primary"; width: 1000; text: "Buy" }
            DangerButton { objectName: "Danger"; y: 250; width: 1000; text: "Delete" }
            TextButton { objectName: "Link"; y: 500; width: 1000; text: "Later" } })");
    StepFrames(2);
    const QImage picture = Grab();
    // Beside the label, where only the face is drawn.
    EXPECT_THAT(ColorAt(picture, Along(Named("Primary"), 0.1)), testing::Not(LooksLike("black")));
    EXPECT_THAT(ColorAt(picture, Along(Named("Danger"), 0.1)), testing::Not(LooksLike("black")));
    EXPECT_THAT(ColorAt(picture, Along(Named("Link"), 0.1)), LooksLike("black"));
}

TEST_F(ComponentsTest, ABackdropsGlowWorkedOutInItsShaderIsThePictureOfTheGlow) {
    // On the left, backdrops whose glow their shader works out; on the right the same reading the theme's
    // picture of it. Each also at full strength in white, which shows its shape unweakened, faded, small
    // enough to read smaller levels of the picture, and in a layer.
    for (const QString holder : {"", "opacity: 0.5", "scale: 0.3", "layer.enabled: true"}) {
        for (const QString glow : {"", "glowColor: 'white'; glowStrength: 1"}) {
            Destroy(root);
            const auto side = [&](int x, const QString& name) {
                return QString(
                           "Item { x: %1; width: 480; height: 900\n%2\nBackdrop { objectName: '%3'\n%4 } }")
                    .arg(x)
                    .arg(holder, name, glow);
            };
            Show("Item { Rectangle { width: 1000; height: 900; color: '#30a050' }" + side(0, "worked") +
                 side(500, "read") + "}");
            auto* const worked = qobject_cast<RawImage*>(Named("worked")->Item()->childItems().value(0));
            QQuickItem* const read = Named("read")->Item()->childItems().value(0);
            ASSERT_TRUE(worked && worked->WorksOutGlow() && read);
            QQmlProperty::write(read, "worksOutGlow", false);
            // With a picture of white in place of the glow's, as one read from its texture would then show,
            // and told still to work out the glow, which the backdrop would not be for another picture.
            worked->SetTexture(Texture::White());
            QQmlProperty::write(worked, "worksOutGlow", true);
            StepFrames();
            const QImage picture = Grab();
            int worst = 0;
            QString where;
            for (int y = 0; y < 900; y += 3) {
                for (int x = 0; x < 480; x += 3) {
                    const QColor workedOut = ColorAt(picture, At(float(x), float(y)));
                    const QColor fromPicture = ColorAt(picture, At(float(x + 500), float(y)));
                    const int difference = std::max({std::abs(workedOut.red() - fromPicture.red()),
                                                     std::abs(workedOut.green() - fromPicture.green()),
                                                     std::abs(workedOut.blue() - fromPicture.blue())});
                    if (difference > worst) {
                        worst = difference;
                        where = QString("%1, %2: %3 against %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(workedOut.name(), fromPicture.name());
                    }
                }
            }
            // The shader follows the picture within a third of a level and reads no texel to round: a level
            // apart at the backdrop's strength, at most two at full strength.
            EXPECT_LE(worst, glow.isEmpty() ? 1 : 2)
                << holder.toStdString() << " " << glow.toStdString() << " at " << where.toStdString();
        }
    }
}

TEST_F(ComponentsTest, ABackdropReadsAPictureOfItsGlowOtherThanTheOneItsShaderWorksOut) {
    // An edition may give a glow of its own, which the shader does not know: on the left a backdrop given
    // another picture, on the right the same read as any picture.
    Show(R"(Item {
        Item { width: 480; height: 900; Backdrop { objectName: "given"; glowColor: "white"; glowStrength: 1 } }
        Item { x: 500; width: 480; height: 900; Backdrop { objectName: "read"; glowColor: "white"; glowStrength: 1 } }
    })");
    auto* const given = qobject_cast<RawImage*>(Named("given")->Item()->childItems().value(0));
    QQuickItem* const read = Named("read")->Item()->childItems().value(0);
    ASSERT_TRUE(given && given->WorksOutGlow() && read);
    const QUrl other("qrc:/ui/design/images/shadow.png");
    QQmlProperty::write(given, "source", other);
    QQmlProperty::write(read, "source", other);
    QQmlProperty::write(read, "worksOutGlow", false);
    StepFrames();

    EXPECT_FALSE(given->WorksOutGlow());
    const QImage picture = Grab();
    for (const float y : {20.f, 200.f, 400.f}) {
        for (const float x : {40.f, 240.f, 440.f}) {
            EXPECT_THAT(ColorAt(picture, At(x, y)), LooksLike(ColorAt(picture, At(x + 500, y)).name()))
                << x << ", " << y;
        }
    }
}

} // namespace
} // namespace Vexlin::Testing
