#pragma once
// The main of a plain timed program that runs each size in a child process (PlainBench.h).
#include "common/PlainBench.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <functional>

namespace plainbench {

// A plain program's main: offscreen unless told otherwise; with a size argument it is the child
// that runs that size (runOne), without one the parent that runs them all and prints (runAll).
inline int Main(int argc, char** argv, const std::function<int(int)>& runOne, const std::function<int()>& runAll)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return argc > 1 ? runOne(QString::fromLocal8Bit(argv[1]).toInt()) : runAll();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace plainbench
