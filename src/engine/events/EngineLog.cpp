/*
 * Passes log lines to an observer and then to the sink, or prints them to standard error when no
 * sink is set, and keeps the latest for display. This state sits in one process-wide object behind
 * a mutex, which `Write` holds while it calls out. Colour markup is translated as a line is
 * printed, so the sink, the observer and the recent lines get it raw.
 */
#include "engine/events/EngineLog.h"

#include "engine/events/ConsoleText.h"

#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace Vexlin {
namespace {

constexpr qsizetype RecentLineCount = 200;

struct Receivers {
    // Recursive, because the sink and the observer run with it held and may call back into the log
    // on the same thread.
    std::recursive_mutex mutex;
    QStringList recent;
    EngineLog::Sink sink;
    EngineLog::Sink observer;
};

// Never destroyed: the destructors of other statics may still log.
Receivers& TheReceivers() {
    static auto* receivers = new Receivers;
    return *receivers;
}

const char* Prefix(EngineLog::Level level) {
    switch (level) {
    case EngineLog::Level::Warning:
        return "Warning: ";
    case EngineLog::Level::Error:
        return "Error: ";
    case EngineLog::Level::Exception:
        return "Exception: ";
    default:
        return "";
    }
}

constexpr auto Reset = "\x1b[0m";

// The colour names that log lines use, as terminal foreground colours.
const QHash<QString, QString>& NamedColours() {
    static const QHash<QString, QString> colours = {
        {"black", "30"},        {"red", "31"},     {"green", "32"},        {"yellow", "33"},
        {"blue", "34"},         {"magenta", "35"}, {"cyan", "36"},         {"white", "37"},
        {"grey", "90"},         {"gray", "90"},    {"orange", "38;5;208"}, {"pink", "38;5;213"},
        {"purple", "38;5;129"}, {"lime", "92"},
    };
    return colours;
}

// A colour as `#RRGGBB` or `#RRGGBBAA` becomes a 24-bit escape; an unknown name gives no colour.
QString ColourEscape(const QString& value) {
    const QString name = value.trimmed().toLower();
    if (const auto found = NamedColours().constFind(name); found != NamedColours().constEnd()) {
        return "\x1b[" + *found + 'm';
    }
    // The name is lowercase by now, so `#FF8000` matches too and gives 38;2;255;128;0. An alpha
    // pair is accepted but plays no part in the escape.
    static const QRegularExpression hex("^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})?$");
    const QRegularExpressionMatch match = hex.match(name);
    if (!match.hasMatch()) {
        return {};
    }
    return QString("\x1b[38;2;%1;%2;%3m")
        .arg(match.captured(1).toInt(nullptr, 16))
        .arg(match.captured(2).toInt(nullptr, 16))
        .arg(match.captured(3).toInt(nullptr, 16));
}

bool StandardErrorIsTerminal() {
    // Asked once and kept for the life of the process, so a later redirection of the stream goes
    // unnoticed.
    static const bool isTerminal = isatty(fileno(stderr)) != 0;
    return isTerminal;
}

} // namespace

QString ConsoleText(const QString& message, bool useColours) {
    static const QRegularExpression tag("<(?:color=([^<>]*)|(/color)|(b)|(/b))>");
    QString text;
    QStringList open; // The escapes in force, so that a closing tag can restore the one outside it.
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(message)) {
        text += message.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        if (!useColours) {
            continue;
        }
        if (match.hasCaptured(1) || match.hasCaptured(3)) {
            // A colour that is not known adds an empty string, so that its closing tag takes off
            // its own entry and not the one outside it.
            open.append(match.hasCaptured(1) ? ColourEscape(match.captured(1)) : QString("\x1b[1m"));
            text += open.last();
        } else if (!open.isEmpty()) {
            open.removeLast();
            // The reset ends all styles at once, so those still open are written again: when red
            // closes inside bold, the text gets a reset and then bold anew.
            text += Reset + open.join(QString());
        }
    }
    text += message.mid(from);
    // A message that leaves a tag open must not colour what the terminal shows next.
    if (useColours && !open.isEmpty()) {
        text += Reset;
    }
    return text;
}

void EngineLog::Write(Level level, const QString& message) {
    Receivers& receivers = TheReceivers();
    const std::scoped_lock lock(receivers.mutex);
    receivers.recent.append(Prefix(level) + message);
    // One line comes in per call, so dropping one is enough to keep the list at 200.
    if (receivers.recent.size() > RecentLineCount) {
        receivers.recent.removeFirst();
    }
    if (receivers.observer) {
        receivers.observer(level, message);
    }
    if (receivers.sink) {
        receivers.sink(level, message);
    } else {
        Print(level, message);
    }
}

void EngineLog::SetDebugOutputEnabled(bool enabled) {
    QLoggingCategory::setFilterRules(enabled ? QString() : QString("*.debug=false"));
}

QStringList EngineLog::RecentLines() {
    const std::scoped_lock lock(TheReceivers().mutex);
    return TheReceivers().recent;
}

void EngineLog::SetSink(Sink sink) {
    const std::scoped_lock lock(TheReceivers().mutex);
    TheReceivers().sink = std::move(sink);
}

void EngineLog::SetObserver(Sink observer) {
    const std::scoped_lock lock(TheReceivers().mutex);
    TheReceivers().observer = std::move(observer);
}

void EngineLog::Print(Level level, const QString& message) {
    const QString text = ConsoleText(message, StandardErrorIsTerminal());
    std::fprintf(stderr, "%s%s\n", Prefix(level), qUtf8Printable(text));
}

} // namespace Vexlin
