/*
 * Checks that the icon font can be switched from a wrapped file to a plain one without changing
 * the icons or the font of the words, and that a file counts as wrapped by its first bytes. The
 * first test records files and characters, calls PreferPlainFiles and compares, asking Qt's
 * private font engine which file is really in use. It is skipped where the system lacks either
 * form of the icon font.
 */
#include "platform/fonts/FontFiles.h"
#include "engine/typography/Fonts.h"

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Vexlin {
namespace {

/// The file that Qt draws `font` from on this thread, past the fallbacks.
QString FileOf(const QFont& font) {
    QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Common);
    if (engine->type() == QFontEngine::Multi) {
        // A multi engine keeps the font itself at index 0 and its fallbacks after it.
        engine = static_cast<QFontEngineMulti*>(engine)->engine(0);
    }
    return QString::fromUtf8(engine->faceId().filename);
}

QFont Weighted(QFont::Weight weight) {
    QFont font = Fonts::Text();
    font.setWeight(weight);
    return font;
}

TEST(FontFiles, TheIconFontIsReadFromAPlainFileWithTheSameIconsAndTheWordsFontStaysAsItWas) {
    const QStringList files = FontFiles::FilesOf(Fonts::IconFamily);
    // An empty list is skipped too, as any_of finds nothing in it.
    if (!std::ranges::any_of(files, &FontFiles::IsWrapped) ||
        std::ranges::all_of(files, &FontFiles::IsWrapped)) {
        GTEST_SKIP() << "The system does not have the icon font both wrapped and plain.";
    }
    const QList<QFont::Weight> weights{QFont::Normal, QFont::DemiBold, QFont::Bold, QFont::ExtraBold};
    QStringList wordFiles;
    // Each weight is recorded, since a family may keep its weights in separate files.
    for (const QFont::Weight weight : weights) {
        wordFiles.append(FileOf(Weighted(weight)));
    }
    const QStringList icons{"lock", "swap_horiz", "settings", "mail"};
    QStringList characters;
    for (const QString& icon : icons) {
        characters.append(Fonts::IconCharacter(icon));
    }
    // Qt must start from the wrapped file, or finding a plain one later would prove nothing.
    ASSERT_TRUE(FontFiles::IsWrapped(FileOf(Fonts::Icons())));

    FontFiles::PreferPlainFiles({Fonts::TextFamily, Fonts::IconFamily});
    // As an app started again in the same process does.
    FontFiles::PreferPlainFiles({Fonts::TextFamily, Fonts::IconFamily});

    const QString iconFile = FileOf(Fonts::Icons());
    EXPECT_TRUE(files.contains(iconFile)) << qPrintable(iconFile);
    EXPECT_FALSE(FontFiles::IsWrapped(iconFile)) << qPrintable(iconFile);
    for (qsizetype index = 0; index < icons.size(); ++index) {
        // Two empty strings would pass the comparison below.
        EXPECT_FALSE(characters[index].isEmpty()) << qPrintable(icons[index]);
        EXPECT_EQ(Fonts::IconCharacter(icons[index]), characters[index]) << qPrintable(icons[index]);
    }
    for (qsizetype index = 0; index < weights.size(); ++index) {
        EXPECT_EQ(FileOf(Weighted(weights[index])), wordFiles[index]) << weights[index];
    }
}

TEST(FontFiles, AFileIsWrappedByItsSignatureAloneAndAMissingOneIsNot) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file closes as the lambda returns, so its bytes are on disk before IsWrapped reads them.
    const auto written = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    EXPECT_TRUE(FontFiles::IsWrapped(written("a.woff2", "wOF2\x00\x01")));
    EXPECT_TRUE(FontFiles::IsWrapped(written("named-plain.ttf", "wOFF\x00\x01")));
    // The length is given because the bytes begin with a zero, where a bare literal would end and
    // leave the file empty.
    EXPECT_FALSE(FontFiles::IsWrapped(written("b.woff2", QByteArray("\x00\x01\x00\x00", 4))));
    // Shorter than a signature, so there is too little to compare.
    EXPECT_FALSE(FontFiles::IsWrapped(written("short.otf", "wO")));
    EXPECT_FALSE(FontFiles::IsWrapped(folder.filePath("missing.woff2")));
}

} // namespace
} // namespace Vexlin
