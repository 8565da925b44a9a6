#pragma once

// The main of a benchmark that opens each of its cases' files in the main window: the window's open
// of case n (BM_WindowOpen/n) reported against the bare parse of the same bytes (BM_Parse/n).

#include "framework/usermessages.h"
#include "request/pages/pageassembly.h"
#include "shell/ui/quintaroapplication.h"

#include "benchwindow.h"
#include "guibench.h"
#include "ratioreporter.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Runs the benchmarks registered for caseCount cases, each case's window open reported against
// its parse, and the peak memory; then closes the main window.
inline int RunWindowOpenRatios(int argc, char **argv, int caseCount)
{
    std::vector<std::pair<std::string, std::string>> ratios;
    std::vector<std::string> figures;
    for (int i = 0; i < caseCount; ++i) {
        const std::string n = std::to_string(i);
        ratios.emplace_back("BM_WindowOpen/" + n, "BM_Parse/" + n);
        figures.push_back("BM_WindowOpen/" + n);
    }
    const int result = RunWithRatios(argc, argv, ratios, {}, figures);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.0f MiB\n", double(usage.ru_maxrss) / 1024.0);
    delete &MainWindow();
    SetUserMessages(nullptr);
    return result;
}

inline int RunWindowOpenCases(int argc, char **argv, int caseCount, IUserMessages *messages)
{
    PrepareGuiBenchmark();
    // The window reads and writes its settings, lawyers and recent files: never the user's.
    QTemporaryDir configDir;
    qputenv("QUINTARO_CONFIG_DIR", QDir::toNativeSeparators(configDir.path()).toLocal8Bit());
    shell::TQuintaroApplication app(argc, argv);
    request::RegisterRequestPages();
    SetUserMessages(messages);
    return RunWindowOpenRatios(argc, argv, caseCount);
}
