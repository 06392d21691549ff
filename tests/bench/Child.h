#pragma once

#include <QHash>
#include <QProcess>
#include <QString>

#include <chrono>

namespace Vexlin::Bench {

/// A program that the benchmark runs and listens to: it reads the "=bench= KEY VALUE" lines of its standard
/// output, and notes when each arrived. Standard error goes to a log file, for when something fails.
class Child {
public:
    Child(const QString& program, const QStringList& arguments, const QString& logFile);
    ~Child();

    /// Waits for the line with this key and gives the seconds from the start until it came. Throws when the
    /// program ends or takes longer than `patience`.
    double WaitFor(const QString& key, std::chrono::seconds patience = std::chrono::seconds(120));
    /// The value of a line that has come.
    double Value(const QString& key) const;
    /// The words of a line that has come, for one that says more than a number.
    QString Text(const QString& key) const;
    /// Waits for the program to end on its own. Throws when it fails.
    void Finish();

private:
    void ReadLines();

    QString description;
    QProcess process;
    std::chrono::steady_clock::time_point start;
    QHash<QString, std::pair<double, double>> lines;
    QHash<QString, QString> texts;
};

} // namespace Vexlin::Bench
