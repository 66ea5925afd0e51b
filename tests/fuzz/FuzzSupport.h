#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared by the harnesses: each defines LLVMFuzzerTestOneInput, which libFuzzer drives in the fuzz
// build and ReplayMain.cpp drives over the saved inputs in the test build.

namespace kalvento::fuzz {

// A broken rule is a finding like a crash: the run stops and libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* rule, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, rule);
    std::abort();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Harnesses that need an event loop or plugins share one application object for the whole run.
inline QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "kalvento-fuzz";
    static char* argv[] = {name, nullptr};
    static auto* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}

// An input of several fields: the first `count - 1` lines, then the rest (which may hold any bytes).
inline QByteArrayList leadingLines(const QByteArray& input, int count)
{
    QByteArrayList fields;
    qsizetype from = 0;
    while (fields.size() < count - 1) {
        const qsizetype end = input.indexOf('\n', from);
        if (end < 0)
            break;
        fields.append(input.mid(from, end - from));
        from = end + 1;
    }
    while (fields.size() < count - 1)
        fields.append(QByteArray());
    fields.append(input.mid(from));
    return fields;
}

} // namespace kalvento::fuzz

#define FUZZ_CHECK(condition) ((condition) ? void() : ::kalvento::fuzz::fail(#condition, __FILE__, __LINE__))
