/*
 * Exercises a text item made from QML snippets and checks both what it measures and what it draws.
 * Layout tests build an item, change it and compare line counts, sizes and signals, mostly without
 * stepping a frame, since layout has to follow a setter at once. Drawing tests build a column of
 * lines, take a picture and compare its pixels with the item's own rectangles mapped to the scene.
 * Where letters need a reference, a second line with the same words and font but another style
 * stands in the same picture. Private Qt headers give access to the item's dirty flags, paint node
 * and accessible attachment.
 */
#include "engine/typography/TextItem.h"

#include "engine/geometry/ScreenSpace.h"
#include "engine/typography/Fonts.h"
#include "engine/typography/GlyphPage.h"
#include "engine/typography/TextNode.h"
#include "tests/support/engine/EngineTest.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>

namespace Vexlin {
namespace {

/// The ink of a line: its red summed, and the pixels that it reaches.
struct Ink {
    // Every pixel of the area counts here, however faint, so soft letter edges that are too dark
    // for the reach still add to the sum.
    double amount = 0;
    // Left and right are picture columns, while top and bottom count from the top of the line's
    // own area. Two lines stacked in one column can thus be compared directly.
    QRect reach;
};

// Reads the red channel alone, so the text's colour must contain red and the background next to
// none. The item is returned along with the ink so that the caller can look at its paint node.
std::pair<Ink, Ref<TextItem>> InkOf(const QImage& picture, const Ref<SceneObject>& page,
                                    const QString& name) {
    const Ref<TextItem> line = page->FindDescendant(name)->GetComponent<TextItem>();
    // Clipped to the picture, because pixelColor accepts only coordinates inside the image.
    const QRect area = line->mapRectToScene(line->boundingRect()).toRect() & picture.rect();
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int red = picture.pixelColor(x, y).red();
            ink.amount += red;
            // Uniting with a null QRect changes nothing, so a faint pixel leaves the reach as it
            // was and the first bright one sets it. A bright pixel at x 50, three rows below the
            // area's top, adds the rectangle (50, 3, 1, 1).
            ink.reach |= red > 60 ? QRect(x, y - area.top(), 1, 1) : QRect();
        }
    }
    return {ink, line};
}

class TextItemTest : public Testing::EngineTest {
protected:
    // The properties follow the text after a semicolon, so an empty string is valid and several
    // can be joined with semicolons. They must not assign text again, as QML rejects a property
    // that is set twice in one object; tests that need other words call SetText afterwards.
    Ref<TextItem> Make(const QString& properties) {
        return Instantiate<TextItem>("Text { text: 'Collect them all and trade the rest'; " + properties +
                                     " }");
    }
};

TEST_F(TextItemTest, ImplicitSizeFollowsTextAndWidthAtOnce) {
    const Ref<TextItem> text = Make("wrapMode: Text.Wrap; padding: 10");
    const QSizeF oneLine = text->size();
    EXPECT_EQ(text->LineCount(), 1);

    text->setWidth(oneLine.width() * 0.6);
    EXPECT_EQ(text->LineCount(), 2);
    // Padding counts once for the item and not once for each line. If one line gives a height of
    // 60, of which 20 is padding, two lines take 2 * 40 + 20 = 100, which is 2 * 60 - 20.
    EXPECT_NEAR(text->height(), 2 * oneLine.height() - 20, 1);
    // The implicit width stays that of the unbroken line, so narrowing the item does not alter the
    // width it asks for.
    EXPECT_EQ(text->implicitWidth(), oneLine.width());

    // The width set above still holds, and the shorter words fit it on one line, so the height
    // must fall back as well as grow.
    text->SetText("<b>Short</b>");
    EXPECT_EQ(text->height(), oneLine.height());
}

TEST_F(TextItemTest, ANewTextIsLaidOutOnceWhetherItsWidthFollowsItOrIsGiven) {
    // The empty string leaves the width to follow the text; the other case fixes it at 600.
    for (const QString& width : {QString(), QString("width: 600")}) {
        const Ref<TextItem> text = Make(width);
        // Counting starts after the item is made, so layouts from its creation are not included.
        int layouts = 0;
        QObject::connect(text.Get(), &TextItem::laidOut, [&] { ++layouts; });
        text->SetText("12");
        const qreal two = text->ContentWidth();
        text->SetText("1234");
        // Two texts were set, so two layouts are due. Where the width follows the text it changes
        // with each of them, and that change must not start a further layout.
        EXPECT_EQ(layouts, 2) << qPrintable(width);
        EXPECT_GT(text->ContentWidth(), two) << qPrintable(width);
        EXPECT_EQ(text->width(), width.isEmpty() ? text->implicitWidth() : 600) << qPrintable(width);
        EXPECT_EQ(text->ContentRect().width(), text->ContentWidth()) << qPrintable(width);
    }
}

// A text keeps the font that it lays out in from one layout to the next: each change must reach it at once,
// as it reaches a text made with it.
TEST_F(TextItemTest, AChangeOfFontOrOfTheStartingSizeIsLaidOutAtOnce) {
    // Each pair holds the QML that creates a text in the changed state and the setter calls that
    // bring a default text there. Both ways must end in the same measurements.
    const std::vector<std::pair<QString, std::function<void(TextItem&)>>> changes{
        {"fontSize: 60", [](TextItem& text) { text.SetFontSize(60); }},
        {"font.weight: Font.Black",
         [](TextItem& text) {
             // The font is changed as a copy and handed back through the setter; changing the copy
             // alone would not reach the item.
             QFont font = text.Font();
             font.setWeight(QFont::Black);
             text.SetFont(font);
         }},
        {"font.letterSpacing: 6",
         [](TextItem& text) {
             QFont font = text.Font();
             font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
             text.SetFont(font);
         }},
        {"autoSize: true; fontSizeMax: 30",
         [](TextItem& text) {
             text.SetAutoSize(true);
             text.SetFontSizeMax(30);
         }},
    };
    for (const auto& [properties, change] : changes) {
        const Ref<TextItem> text = Make("");
        const qreal before = text->ContentWidth();
        change(*text);
        const Ref<TextItem> madeSo = Make(properties);
        // Without this check, a property that had no effect on either item would pass the
        // equalities below.
        EXPECT_NE(text->ContentWidth(), before) << qPrintable(properties);
        EXPECT_EQ(text->ContentWidth(), madeSo->ContentWidth()) << qPrintable(properties);
        EXPECT_EQ(text->FittedFontSize(), madeSo->FittedFontSize()) << qPrintable(properties);
        EXPECT_EQ(text->implicitWidth(), madeSo->implicitWidth()) << qPrintable(properties);
    }
}

// Each property that shapes the words lays the text out again once as it changes, whether the text's width
// follows it or is given, after QML has heard of the change, and once more if its height follows the new
// layout; the two that only colour the letters draw it again alone.
TEST_F(TextItemTest, EachChangeOfAPropertyLaysTheTextOutOnceOrDrawsItAgain) {
    struct Change {
        QString assignment;
        /// The property whose change QML hears, where it is not the one assigned.
        QString heardAs;
        // False where only the look of the letters changes: no layout may follow then, but the
        // item must still be marked for drawing.
        bool laysOut = true;
    };
    // Each value has to differ from the one the text starts with, since the loop below expects
    // exactly one change signal from each row.
    const std::vector<Change> changes{
        {"text = 'Trade the rest'"},
        {"richText = false"},
        {"font.weight = Font.Black", "font"},
        {"fontSize = 60", "font"},
        {"lineHeight = 1.4"},
        {"autoSize = true"},
        {"fontSizeMax = 30"},
        {"padding = 8"},
        {"leftPadding = 8"},
        {"rightPadding = 8"},
        {"topPadding = 8"},
        {"bottomPadding = 8"},
        {"horizontalAlignment = Text.AlignHCenter"},
        {"verticalAlignment = Text.AlignVCenter"},
        {"wrapMode = Text.Wrap"},
        {"elide = Text.ElideRight"},
        {"maximumLineCount = 1"},
        {"fontSizeMin = 12"},
        {"style = Text.Outline", "", false},
        {"styleColor = 'blue'", "", false},
    };
    for (const QString& width : {QString(), QString("width: 600; ")}) {
        for (const Change& change : changes) {
            // Cuts the assignment at its first space and then at its first dot: "font.weight =
            // Font.Black" gives "font.weight" and then "font".
            const QString assigned = change.assignment.section(' ', 0, 0).section('.', 0, 0);
            QString heard = change.heardAs.isEmpty() ? assigned : change.heardAs;
            // A QML change handler is named by "on", the property with a capital first letter, and
            // "Changed". The row for fontSize is heard as "font" and so listens in onFontChanged.
            heard[0] = heard[0].toUpper();
            const QString what = width + change.assignment;
            // The handler stores the content width that it sees at the moment it runs. The
            // starting value of -1 is no possible width, so a handler that never ran cannot pass
            // for one that saw the old layout.
            const Ref<TextItem> text =
                Make(width + "property int heard: 0; property real widthHeard: -1; on" + heard +
                     "Changed: { ++heard; widthHeard = contentWidth }");
            // Drawn once, so that nothing of it waits to be drawn.
            Grab();
            // If the content flag were still set here, the last check of the loop would pass
            // whatever the assignment did.
            ASSERT_FALSE(QQuickItemPrivate::get(text.Get())->dirtyAttributes & QQuickItemPrivate::Content);
            const qreal widthBefore = text->ContentWidth();
            int layouts = 0;
            int heights = 0;
            QObject::connect(text.Get(), &TextItem::laidOut, [&] { ++layouts; });
            QObject::connect(text.Get(), &QQuickItem::heightChanged, [&] { ++heights; });

            // Evaluated with the item as its scope, so a bare "padding = 8" assigns that item's
            // property just as a script in QML would.
            QQmlExpression(qmlContext(text.Get()), text.Get(), change.assignment).evaluate();
            EXPECT_EQ(text->property("heard").toInt(), 1) << qPrintable(what);
            // The handler ran before the text was laid out anew.
            EXPECT_EQ(text->property("widthHeard").toReal(), widthBefore) << qPrintable(what);
            // With a height that stays put one layout is due; if the height follows the new
            // layout, its change brings a second. The two style rows expect none.
            EXPECT_EQ(layouts, change.laysOut ? 1 + heights : 0) << qPrintable(what);
            EXPECT_LE(heights, 1) << qPrintable(what);
            EXPECT_TRUE(QQuickItemPrivate::get(text.Get())->dirtyAttributes & QQuickItemPrivate::Content)
                << qPrintable(what);
        }
    }
}

// A readable text makes nothing for a screen reader while none is active. One that starts after the text was
// made finds it as one made meanwhile: static text named by its words, the name following them until the
// reader stops.
TEST_F(TextItemTest, AReadableTextIsFoundByAReaderThatStartsAfterItWasMade) {
    const Ref<TextItem> before = Make("readable: true");
    const Ref<TextItem> plain = Make("");
    // This lookup does not create the attached object, so null shows that none has been made yet.
    EXPECT_EQ(QQuickAccessibleAttached::attachedProperties(before.Get()), nullptr);

    // The state is global to the process, so the text made earlier has to react to it without any
    // call on itself.
    QAccessible::setActive(true);
    const Ref<TextItem> during = Make("readable: true");
    for (const Ref<TextItem>& text : {before, during}) {
        QAccessibleInterface* const reader = QAccessible::queryAccessibleInterface(text.Get());
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->role(), QAccessible::StaticText);
        EXPECT_EQ(reader->text(QAccessible::Name), "Collect them all and trade the rest");
    }
    EXPECT_EQ(QQuickAccessibleAttached::attachedProperties(plain.Get()), nullptr);
    before->SetText("<b>Trade</b>");
    // The name is the text as it was set, with its tags.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(before.Get())->text(QAccessible::Name), "<b>Trade</b>");

    QAccessible::setActive(false);
    before->SetText("Collect");
    // The attached object outlives the reader, but its name is empty: it neither keeps the earlier
    // words nor takes up the new ones.
    EXPECT_EQ(QQuickAccessibleAttached::attachedProperties(before.Get())->name(), "");
}

TEST_F(TextItemTest, WrapsInQtLayoutsWithoutShrinkingOrLooping) {
    // The first text may wrap and shrink, the second may only cut its single line. Given the same
    // words at the same width, one must take two lines and the other must be truncated.
    const Ref<SceneObject> column = Instantiate(R"(import QtQuick.Layouts
        ColumnLayout { width: 400; spacing: 0
            Text { Layout.fillWidth: true; wrapMode: Text.Wrap; autoSize: true; text: "Short" }
            Text { Layout.fillWidth: true; elide: Text.ElideRight; text: "Collect them all and trade the rest" }
        })");
    const QList<Ref<TextItem>> texts = column->GetComponentsInChildren<TextItem>();
    StepFrames();
    texts[0]->SetText(texts[1]->Text());
    StepFrames(2);
    // Wrapping comes before shrinking: two lines at the default size are right here, and a smaller
    // size on one line would be wrong.
    EXPECT_EQ(texts[0]->FittedFontSize(), Fonts::DefaultSize);
    EXPECT_EQ(texts[0]->LineCount(), 2);
    // With no spacing the second text begins where the first ends, so an outdated height of the
    // first would show as a gap or an overlap.
    EXPECT_NEAR(texts[1]->y(), texts[0]->ContentHeight(), 1);
    EXPECT_TRUE(texts[1]->IsTruncated());
}

TEST_F(TextItemTest, ElidesToItsWidthHeightOrLineLimit) {
    // Each case pairs extra properties with the number of lines left after the cut. Two lines fit
    // a height of 120 and a third does not, so a line is more than 40 high; a height of 10 is less
    // than one line, and one is kept all the same.
    const QList<std::pair<QString, int>> cases{{"", 1},
                                               {"horizontalAlignment: Text.AlignRight", 1},
                                               {"wrapMode: Text.Wrap; maximumLineCount: 2", 2},
                                               {"wrapMode: Text.Wrap; height: 120", 2},
                                               {"wrapMode: Text.Wrap; height: 10", 1}};
    for (const auto& [properties, lines] : cases) {
        SCOPED_TRACE(qPrintable(properties));
        const Ref<TextItem> text = Make("width: 250; elide: Text.ElideRight; " + properties);
        EXPECT_TRUE(text->IsTruncated());
        EXPECT_EQ(text->LineCount(), lines);
        EXPECT_LE(text->ContentWidth(), 251);
        // Guards against a cut that removes far more than it must: 150 is 60 percent of the given
        // width.
        EXPECT_GT(text->ContentWidth(), 150);
    }
}

TEST_F(TextItemTest, AutoSizeTakesTheLargestSizeThatFits) {
    const Ref<TextItem> text = Make("width: 500; height: 200; autoSize: true; fontSize: 80; fontSizeMin: 20");
    const int fitted = text->FittedFontSize();
    EXPECT_LE(text->ContentWidth(), 501);
    // Shows that the fitted size is the largest and not merely one that fits. If 41 was chosen, a
    // single line at 42 must already be wider than 500.
    EXPECT_GT(Make(QString("fontSize: %1").arg(fitted + 1))->ContentWidth(), 500);

    text->SetText("Hi");
    // The fit has to climb again from the size found for the longer words, and it stops at
    // fontSize even though two letters would leave room for more.
    EXPECT_EQ(text->FittedFontSize(), 80);
    text->setHeight(50);
    EXPECT_LE(text->ContentHeight(), 51);
    text->setWidth(5);
    // No size in the range fits a width of 5, so the result is fontSizeMin and the search does not
    // go on towards zero.
    EXPECT_EQ(text->FittedFontSize(), 20);
}

TEST_F(TextItemTest, FindsTheLinkUnderAPoint) {
    // The item's position, the centring and the bottom alignment each move the letters away from
    // the origin, so a lookup that ignored one of them would miss the link.
    const Ref<TextItem> text =
        Make("x: 100; y: 300; width: 400; height: 400; wrapMode: Text.Wrap;"
             "horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignBottom");
    text->SetText("Read <link=\"https://a.test/?a=b\">the <b>long</b> terms of use</link> now");
    const QList<QRectF> rects = text->LinkRects(0);
    // The test thinks in item coordinates, while LinkAt takes what ScreenSpace makes of them, so
    // each point is converted here.
    const auto linkAt = [&](QPointF point) { return text->LinkAt(ScreenSpace::FromItem(text.Get(), point)); };

    // Makes sure that the link really spans more than one line. Otherwise first and last would be
    // the same rectangle, and the part after the break would go untested.
    ASSERT_GT(rects.last().top(), rects.first().top());
    EXPECT_EQ(linkAt(rects.last().center()).value().id, "https://a.test/?a=b");
    // Either part of the link answers with the words of the whole link, joined across the line
    // break and without the bold tags.
    EXPECT_EQ(linkAt(rects.first().center()).value().text, "the long terms of use");
    EXPECT_FALSE(linkAt({rects.first().left() - 40, rects.first().center().y()}));
}

TEST_F(TextItemTest, AnnouncesOnlyTextsSetWithTheEvent) {
    const Ref<TextItem> text = Make("");
    QStringList heard;
    // The event belongs to the type and not to one item, so the handler is told which text
    // changed.
    TextItem::OnTextChange.Add(text.Get(),
                               [&](const Ref<TextItem>& item, const QString&) { heard += item->Text(); });
    text->SetText("quiet");
    text->SetTextWithEvent("loud");
    EXPECT_EQ(heard, QStringList{"loud"});
}

TEST_F(TextItemTest, DrawsEachPieceWhereItMeasuredIt) {
    // The first line serves the measurement below, the others put further markup into the
    // screenshot. A link around large red letters gives a rectangle that can be compared with the
    // pixels.
    const Ref<SceneObject> page = Instantiate(R"(Column { x: 48; y: 48; spacing: 30
        component Line: Text { width: 1029; wrapMode: Text.Wrap }
        Line { text: "Plain, <link=red><#FF0000><size=90>HHHH</size></color></link> and plain" }
        Line { text: "<b>Bold</b> <i>italic</i> <u>under</u> <s>struck</s> <mark=#3355FF80>marked</mark> "
                     + "<alpha=#66>faint<alpha=#FF> x<voffset=0.4em><size=60%>2</size></voffset> <img src=a>" }
        Line { text: "<sprite=3187 color=#FF8000> Locked, or <sprite name=swap_horiz> traded"; color: "#8cf" }
        Line { text: "Centred and cut off. ".repeat(9); maximumLineCount: 2; elide: Text.ElideRight
               horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
        Line { text: "<line-height=70%>Tight\nlines"; style: Text.Outline; styleColor: "blue"; fontSize: 80 }
        Text { text: Markup.icon("mail"); font.family: Markup.iconFamily; fontSize: 96 }
    })");
    StepFrames();
    const QImage picture = Screenshot("typography/dialect");

    const Ref<TextItem> first = page->GetComponentInChildren<TextItem>();
    QRect red;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Only the pure red letters may match. The orange #FF8000 further down has a green of
            // 128 and is kept out by the limit of 30.
            red |= pixel.red() > 200 && pixel.green() < 30 ? QRect(x, y, 1, 1) : QRect();
        }
    }
    const QRectF measured = first->mapRectToScene(first->LinkRects(0).first());
    EXPECT_TRUE(measured.contains(red));
    // Together with the check above this bounds the error both ways: the letters lie inside the
    // measured rectangle, and the rectangle is not much wider than they are.
    EXPECT_GT(red.width(), measured.width() * 0.85);
}

TEST_F(TextItemTest, AGradientTextIsTintedFromCornerToCornerAndShowsItsPreset) {
    // Each named line overrides part of what Line sets. "Preset" still carries the red and blue
    // gradient, so lime letters show that the preset takes precedence over it.
    const Ref<SceneObject> page = Instantiate(R"(Column { x: 48; y: 48; spacing: 30
        component Line: GradientText { text: "HHHHHHH"; fontSize: 200; font.weight: Font.Black; enableVertexGradient: true
            colorGradient: VertexGradient { topLeft: "red"; bottomLeft: "red"; topRight: "blue"; bottomRight: "blue" } }
        Line { objectName: "Own" }
        Line { objectName: "Preset"; colorGradientPreset: TextGradientPreset {
            topLeft: "lime"; topRight: "lime"; bottomLeft: "lime"; bottomRight: "lime" } }
        Line { objectName: "Off"; enableVertexGradient: false }
        Line { objectName: "Down"; colorGradient: VertexGradient {
            topLeft: "red"; topRight: "red"; bottomLeft: "blue"; bottomRight: "blue" } }
    })");
    StepFrames();
    const QImage picture = Screenshot("typography/gradient");

    // The ink of a line, from left to right: the average colour of each bright column.
    const auto inkOf = [&](const QString& name) {
        const Ref<TextItem> line = page->FindDescendant(name)->GetComponent<TextItem>();
        const QRect area = line->mapRectToScene(line->ContentRect()).toRect();
        QList<QColor> columns;
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const QColor pixel = picture.pixelColor(x, y);
                // The first pixel from the top with a channel above 150 stands for its column, and
                // a column without one adds nothing. The first and last entries are therefore the
                // outer edges of the letters and not those of the item.
                if (std::max({pixel.red(), pixel.green(), pixel.blue()}) > 150) {
                    columns.append(pixel);
                    break;
                }
            }
        }
        return columns;
    };
    const QList<QColor> own = inkOf("Own");
    // Also keeps first() and last() below from being called on an empty list.
    ASSERT_GT(own.size(), 100);
    EXPECT_GT(own.first().red(), own.first().blue());
    EXPECT_GT(own.last().blue(), own.last().red());
    for (const QColor ink : inkOf("Preset")) {
        EXPECT_GT(ink.green(), std::max(ink.red(), ink.blue()));
    }
    const Ref<TextItem> down = page->FindDescendant("Down")->GetComponent<TextItem>();
    const QRect column = down->mapRectToScene(down->ContentRect()).toRect();
    int x = column.left();
    // Captures x by reference, so the same test serves the search for a column and then, with x
    // fixed, the two searches along it.
    const auto brightAt = [&](int y) { return picture.pixelColor(x, y).value() > 60; };
    // Walks right at half the height until it meets the left stem of the first H.
    for (; x < column.right() && !brightAt(column.center().y()); ++x) {
    }
    // Steps past the soft edge of the stem, so that the colours below come from its solid part.
    x += 2;
    int top = column.top();
    int bottom = column.bottom();
    // The two loops close in from the ends of the content area to the first and last lit pixel of
    // the stem, as the letters need not fill that area.
    for (; top < bottom && !brightAt(top); ++top) {
    }
    for (; bottom > top && !brightAt(bottom); --bottom) {
    }
    EXPECT_GT(picture.pixelColor(x, top).red(), picture.pixelColor(x, top).blue()) << "red at the top";
    EXPECT_GT(picture.pixelColor(x, bottom).blue(), picture.pixelColor(x, bottom).red()) << "blue below";
    const QColor plain = inkOf("Off").first();
    // An untinted letter has nearly equal red and blue, whereas the red left end of the gradient
    // would put them far apart.
    EXPECT_LT(std::abs(plain.red() - plain.blue()), 20) << "off: untinted";
}

TEST_F(TextItemTest, PlainLettersDrawFromTheSpritePageAsQtsOwnGlyphsDo) {
    // Each line twice: plain, and in a style whose clear colour leaves Qt's own glyphs looking plain.
    const Ref<SceneObject> page = Instantiate(R"(Column { x: 48; y: 48; spacing: 16
        component Line: Text { text: "Quartz glyphs, 0123 äñ ¿?"; color: "#ffcc66"; styleColor: "transparent" }
        Line { objectName: "Small"; fontSize: 24 }
        Line { objectName: "SmallQt"; fontSize: 24; style: Text.Sunken }
        Line { objectName: "Body"; fontSize: 34; font.weight: Font.DemiBold }
        Line { objectName: "BodyQt"; fontSize: 34; font.weight: Font.DemiBold; style: Text.Sunken }
        Line { objectName: "Large"; fontSize: 60; font.weight: Font.Black }
        Line { objectName: "LargeQt"; fontSize: 60; font.weight: Font.Black; style: Text.Sunken }
    })");

    const auto inkOf = [&](const QImage& picture, const QString& name) { return InkOf(picture, page, name); };
    // Then with letters new to the page once it is on the device.
    for (const QString& words : {QString(), QString("JVW kxq 789 ÉØ")}) {
        // The empty string is the first pass, which keeps the words from the QML; the second pass
        // changes all six lines, so each pair still shows the same words.
        if (!words.isEmpty()) {
            for (const Ref<TextItem>& line : page->GetComponentsInChildren<TextItem>()) {
                line->SetText(words);
            }
        }
        StepFrames();
        const QImage picture = Screenshot("typography/plain-letters");
        for (const char* name : {"Small", "Body", "Large"}) {
            const auto [plain, plainLine] = inkOf(picture, name);
            const auto [qt, qtLine] = inkOf(picture, QString(name) + "Qt");
            // The node's type shows which way a line was drawn. If both lines of a pair used the
            // same one, the comparison would prove nothing.
            EXPECT_TRUE(dynamic_cast<FlatTextNode*>(QQuickItemPrivate::get(plainLine.Get())->paintNode))
                << name;
            EXPECT_FALSE(dynamic_cast<FlatTextNode*>(QQuickItemPrivate::get(qtLine.Get())->paintNode))
                << name;
            // Two rasterisations of the same glyph need not match pixel by pixel, so the ink may
            // differ by 4 percent and each edge by one pixel.
            EXPECT_NEAR(plain.amount / qt.amount, 1, 0.04) << name << " " << words.toStdString();
            // Pointers to the four accessors of QRect let a single check cover all sides.
            for (const auto side : {&QRect::left, &QRect::top, &QRect::right, &QRect::bottom}) {
                EXPECT_NEAR((plain.reach.*side)(), (qt.reach.*side)(), 1)
                    << name << " " << words.toStdString();
            }
        }
    }
}

TEST_F(TextItemTest, LettersMadeAheadDrawAsLettersMadeWhenShownAndOnesAskedMeanwhileAreMadeAtOnce) {
    // The same characters as in the QML below, written as escapes, so every letter that the lines
    // show is among those made ahead.
    const QString words = "Quartz glyphs, 0123 \u00E4\u00F1 \u00BF?";
    const auto fontOf = [](QFont::Weight weight) {
        QFont font = Fonts::Text();
        font.setWeight(weight);
        return font;
    };
    // Light's letters are all made before they show; Extra Light's are asked for while they are being made.
    Await(GlyphPage::MakeAhead(fontOf(QFont::Light), words));
    // Every worker held, so that Extra Light's letters wait behind them until the line has been drawn.
    const auto held = std::make_shared<QSemaphore>();
    const int workers = QThread::idealThreadCount();
    // One blocking job for each worker: a single free one could finish the letters early, and the
    // check that the task is still running would fail.
    for (int i = 0; i < workers; ++i) {
        RunOnWorker([held] { held->acquire(); });
    }
    const Task<> meanwhile = GlyphPage::MakeAhead(fontOf(QFont::ExtraLight), words);
    const Ref<SceneObject> page = Instantiate(R"(Column { x: 48; y: 48; spacing: 16
        component Line: Text { text: "Quartz glyphs, 0123 äñ ¿?"; color: "#ffcc66"; styleColor: "transparent";
                               fontSize: 34 }
        Line { objectName: "Ahead"; font.weight: Font.Light }
        Line { objectName: "AheadQt"; font.weight: Font.Light; style: Text.Sunken }
        Line { objectName: "Meanwhile"; font.weight: Font.ExtraLight }
        Line { objectName: "MeanwhileQt"; font.weight: Font.ExtraLight; style: Text.Sunken }
    })");
    // The page is drawn while the workers are held, so the "Meanwhile" line must get its letters
    // without them.
    const QImage first = Grab();
    EXPECT_TRUE(meanwhile.IsRunning());
    // Gives back one permit for each blocked job; with fewer, some worker would stay blocked.
    held->release(workers);
    Await(meanwhile);
    // The same letters again, in a new line: those already on the page stay as they were.
    page->FindDescendant("Meanwhile")->GetComponent<TextItem>()->SetText(words + " ");
    StepFrames();
    const QImage picture = Screenshot("typography/letters-made-ahead");
    const Ref<TextItem> asked = page->FindDescendant("Meanwhile")->GetComponent<TextItem>();
    const QRect area = asked->mapRectToScene(asked->boundingRect()).toRect();
    // Exact equality is meant here: once the letters made ahead arrive, they must not alter the
    // ones already drawn. The space added above makes a new text but leaves no ink.
    EXPECT_EQ(first.copy(area), picture.copy(area));
    for (const char* name : {"Ahead", "Meanwhile"}) {
        const auto [plain, plainLine] = InkOf(picture, page, name);
        const auto [qt, qtLine] = InkOf(picture, page, QString(name) + "Qt");
        EXPECT_TRUE(dynamic_cast<FlatTextNode*>(QQuickItemPrivate::get(plainLine.Get())->paintNode)) << name;
        EXPECT_NEAR(plain.amount / qt.amount, 1, 0.04) << name;
        for (const auto side : {&QRect::left, &QRect::top, &QRect::right, &QRect::bottom}) {
            EXPECT_NEAR((plain.reach.*side)(), (qt.reach.*side)(), 1) << name;
        }
    }
}

TEST_F(TextItemTest, ALongWordBreaksAtItsSoftHyphenBeforeItShrinks) {
    // The doubled backslash passes the escape on to QML, whose string literal turns it into the
    // soft hyphen.
    const Ref<TextItem> text = Instantiate<TextItem>(
        "Text { wrapMode: Text.WordWrap; maximumLineCount: 2; autoSize: true; fontSize: 44; fontSizeMin: 20;"
        " text: 'Auszeich\\u00ADnungen' }");
    const qreal whole = text->implicitWidth();
    EXPECT_EQ(text->LineCount(), 1);

    // Too narrow for the whole word at size 44, but wide enough for either part, so a break alone
    // solves it and the size must not drop.
    text->setWidth(whole * 0.7);
    EXPECT_EQ(text->LineCount(), 2);
    EXPECT_EQ(text->FittedFontSize(), 44);
    EXPECT_FALSE(text->IsTruncated());

    // Without a place to break, the same word can only be drawn smaller.
    text->SetText("Auszeichnungen");
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_LT(text->FittedFontSize(), 44);
}

} // namespace
} // namespace Vexlin
