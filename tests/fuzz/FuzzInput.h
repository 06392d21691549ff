#pragma once

// What the fuzz targets share: the checks that every server answer must pass, and the choice of a reader.
// FuzzInput.cpp, which every target links, prepares the process.

#include "core/network/records/Response.h"
#include "engine/records/Json.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Vexlin::Fuzzing {

/// Stops the run with a message, as the sanitizers do, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const QByteArray& detail = {}) {
    std::fprintf(stderr, "==fuzz== %s\n%s\n", what, detail.constData());
    std::abort();
}

/// The answer written back as JSON, or the error that reading it gave.
template <class Reading>
QByteArray OutcomeOf(Reading reading) {
    try {
        const auto answer = reading();
        return answer ? ToJsonBytes(*answer) : "null";
    } catch (const JsonError& error) {
        return error.what();
    }
}

/// Reads bytes as the network pipeline reads a whole answer of the main back end, as the type that a call
/// names. A text that does not fit may throw JsonError and nothing else; what fits must write back to a form
/// that reads again as the same. Read as values first, the text must give the same answer, or the same error.
template <class Whole>
std::shared_ptr<Whole> ReadWhole(const QByteArray& bytes) {
    using Answer = std::shared_ptr<Whole>;
    const QByteArray throughValues = OutcomeOf([&] { return FromValue<Answer>(ParseJson(bytes)); });
    Answer answer;
    try {
        answer = FromJson<Answer>(bytes);
    } catch (const JsonError& error) {
        if (throughValues != error.what()) {
            Fail("Reading the text and reading its values failed apart.",
                 throughValues + '\n' + error.what());
        }
        return nullptr;
    }
    if (const QByteArray direct = answer ? ToJsonBytes(*answer) : "null"; direct != throughValues) {
        Fail("Reading the text and reading its values differ.", throughValues + '\n' + direct);
    }
    if (!answer) {
        return nullptr;
    }
    const QByteArray written = ToJsonBytes(*answer);
    std::optional<Whole> again;
    try {
        again = FromJson<Whole>(written);
    } catch (const JsonError& error) {
        Fail("An answer that was read does not read again once written.", written + '\n' + error.what());
    }
    if (const QByteArray rewritten = ToJsonBytes(*again); rewritten != written) {
        Fail("An answer changed on its way through writing and reading.", written + '\n' + rewritten);
    }
    return answer;
}

/// Reads an answer whose data is a T, as most calls of the main back end name it.
template <class T>
std::shared_ptr<Response<T>> ReadAnswer(const QByteArray& bytes) {
    return ReadWhole<Response<T>>(bytes);
}

/// Reads one answer of a kind.
using Reader = void (*)(const QByteArray& answer);

/// The first byte of the input chooses which of the readers takes the rest.
template <std::size_t Count>
void ReadWithOneOf(const Reader (&readers)[Count], const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        readers[0]({});
        return;
    }
    readers[data[0] % Count](QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
}

} // namespace Vexlin::Fuzzing
