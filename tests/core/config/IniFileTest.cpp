/*
 * Writes small settings files into the data folder, imports them with IniFile and checks the
 * entries that result. The first test covers the grammar in one go, and the second covers the
 * conversion to numbers and truth values.
 */
#include "core/config/IniFile.h"

#include "platform/storage/DataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace Vexlin {
namespace {

QString WriteFile(const QString& name, const QByteArray& text) {
    QFile file(DataFolder::File(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    // The file is closed as it goes out of scope, so the text is on disk before the caller imports
    // the path.
    return file.fileName();
}

TEST(IniFile, FollowsTheGrammarAndSurvivesAnIncludeCycle) {
    // The loose entry stands before a section of its own, so it lands in the nameless one and not
    // in the includer's [UI].
    WriteFile("inner.ini", "loose = 1\n#include = outer.ini\n[UI]\nShared = inner\n");
    IniFile file({"QA"});
    file.ImportFile(WriteFile("outer.ini", "; a = comment\r\n"
                                           "[ UI ] ignored\r\n"
                                           "First = 1\n"
                                           "#Include = inner.ini\n"
                                           "Url = a=b ; kept\n"
                                           "not an entry\n"
                                           "Quoted = \" padded \"\n"
                                           "Quote = \"\n"
                                           "Host.QA = qa\n"
                                           "Host.QA.Prod = both\n"
                                           "[ui]\n"
                                           "FIRST = Last\n"));
    // A repeated key keeps its first place but takes the last value. Host.QA applies because QA
    // was given to the constructor; Host.QA.Prod does not, as Prod was not.
    EXPECT_EQ(file.ToString().toStdString(),
              "[ui]first=Last\n[]loose=1\n[ui]shared=inner\n[ui]url=a=b ; kept\n"
              "[ui]quoted= padded \n[ui]quote=\"\n[ui]host=qa\n");
    EXPECT_EQ(file.GetKeys(""), QStringList{"loose"});
}

TEST(IniFile, ReadsNumbersAndTruthValuesLeniently) {
    IniFile file;
    file.ImportFile(WriteFile("values.ini", "[S]\nbig = 7.9\nword = no\nf = False\nempty =\n"));
    EXPECT_EQ(file.GetInteger("S", "big", 0), 7);
    EXPECT_EQ(file.GetInteger("S", "big", 0, 0, 5), 5);
    // The default is returned as it is, although 9 lies above the maximum of 5.
    EXPECT_EQ(file.GetInteger("S", "word", 9, 0, 5), 9);
    EXPECT_TRUE(file.GetBoolean("S", "word", false));
    EXPECT_TRUE(file.GetBoolean("S", "empty", false));
    EXPECT_FALSE(file.GetBoolean("S", "f", true));
}

} // namespace
} // namespace Vexlin
