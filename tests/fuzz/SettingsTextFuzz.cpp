// The settings text: the sections, keys, qualifiers, comments and includes of a deployment's settings file,
// and the numbers and truth values read from it.

#include "core/config/IniFile.h"
#include "tests/fuzz/FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Vexlin;
using namespace Vexlin::Fuzzing;

namespace {

QString SettingsFile() {
    static QTemporaryDir folder;
    return QDir(folder.path()).filePath("settings.ini");
}

/// The sections that the text defines, from the "[section]key=value" lines of the file's own listing. A
/// section whose own name begins with "[" is listed without brackets, and is not looked up here.
QStringList Sections(const IniFile& file) {
    QStringList sections;
    for (const QString& line : file.ToString().split('\n', Qt::SkipEmptyParts)) {
        const auto end = line.indexOf(']');
        const QString section = line.mid(1, end - 1);
        if (line.startsWith('[') && end > 0 && !sections.contains(section)) {
            sections.append(section);
        }
    }
    return sections;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile text(SettingsFile());
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Fail("Cannot write the settings file.");
    }
    text.write(reinterpret_cast<const char*>(data), qint64(size));
    text.close();

    IniFile file({"QA"});
    file.ImportFile(text.fileName());
    for (const QString& section : Sections(file)) {
        for (const QString& key : file.GetKeys(section)) {
            if (!file.TryGetValue(section, key)) {
                Fail("A listed key has no value.", (section + '/' + key).toUtf8());
            }
            file.GetInteger(section, key, 7, -100, 100);
            file.GetDouble(section, key, 0.5, -1, 1);
            file.GetBoolean(section, key, true);
        }
    }
    return 0;
}
