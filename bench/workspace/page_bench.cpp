// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a 20 MB HTML page (read, decode, line-break rule, opening copy, highlighter, first
// screen coloured) into an editor page and saves it back. Goals: open under 1 s, save under
// 0.5 s. "peak_rss_mb" is the process's peak memory so far.
#include "workshop/workspace/PageOptions.h"
#include "workshop/workspace/ui/PageHost.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include "platform/ScriptedAsker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Every callback does nothing or returns false, empty or -1, so TEditPages can open and save a
// page with no project behind it.
class NoProjectHost : public TPageHost
{
public:
    void projectPageSaved(TMyEdit &, bool) override {}
    void projectPageClosed(TMyEdit &) override {}
    int unitHighlighter(int, int) override { return -1; }
    void fileOpened(const QString &) override {}
    bool projectOpen() const override { return false; }
    Status saveProject() override { return {}; }
    QString modifiedProjectFile() const override { return {}; }
    void closeProjectQuietly() override {}
};

double peakRssMb()
{
    // ru_maxrss is the peak resident size in kilobytes on Linux, so dividing it by 1024 gives
    // megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A page of about `bytes` bytes: nested markup with tabs, attributes, Cyrillic text,
// style and script sections.
QString bigPage(qsizetype bytes)
{
    QString text = u"<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<style type=\"text/css\">\r\n"
                   u"\tbody { color: #333; }\r\n</style>\r\n</head>\r\n<body>\r\n"_s;
    const QString block =
        u"\t<div class=\"item\" id=\"n%1\">\r\n\t\t<p>Строка %1: <b>bold</b> and <a href=\"page%1.html\">a link</a>"
        u" with some more words to fill the line &nbsp; &copy;</p>\r\n"
        u"\t\t<script type=\"text/javascript\">var x%1 = %1; // note</script>\r\n\t</div>\r\n"_s;
    // The UTF-8 size is checked only after each chunk of 1000 blocks, which keeps the costly
    // re-encoding rare; as a result, the page can overshoot the target by up to one chunk.
    for (int i = 0; text.toUtf8().size() < bytes; ++i) {
        QString chunk;
        for (int j = 0; j < 1000; ++j)
            chunk += block.arg(i * 1000 + j);
        text += chunk;
    }
    return text + u"</body>\r\n</html>\r\n"_s;
}

struct Fixture
{
    Fixture()
    {
        options.fileTypeExtensions = {{u"htm"_s, u"html"_s}};
        options.wrapOnLoad = true;
        options.rightEdge = 120;
        file = dir.path() + u"/big.html"_s;
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bigPage(20 * 1024 * 1024).toUtf8());
        // The widget is sized and shown (on the offscreen platform set in main) before any page is
        // added to it.
        tabs.resize(1000, 800);
        tabs.show();
    }
    QTemporaryDir dir;
    QString file;
    PageOptions options;
    QTabWidget tabs;
    ScriptedAsker asker;
    NoProjectHost host;
};

// The fixture is a function-local static, so it is built on first use, after main has made the
// QApplication, and the 20 MB file is written only once for both benchmarks.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void colourFirstScreen(TMyEdit *editor)
{
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 80);
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, end);
    QApplication::processEvents();
}

void BM_Open20MbPage(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        TEditPages pages(&f.tabs, f.options, f.asker, f.host);
        if (!pages.LoadPage(f.file, -1, -1))
            state.SkipWithError("the page did not open");
        colourFirstScreen(pages.ActiveEditor());
        // Closing the page is left out of the timing; flushing deferred deletions frees any
        // deleted editor before the next open.
        state.PauseTiming();
        pages.ClosePage(pages.ActiveEditor(), false, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["MB"] = double(QFile(f.file).size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_mb"] = peakRssMb();
}
BENCHMARK(BM_Open20MbPage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Save20MbPage(benchmark::State &state)
{
    Fixture &f = fixture();
    TEditPages pages(&f.tabs, f.options, f.asker, f.host);
    if (!pages.LoadPage(f.file, -1, -1)) {
        state.SkipWithError("the page did not open");
        return;
    }
    TMyEdit *editor = pages.ActiveEditor();
    for (auto _ : state) {
        state.PauseTiming();
        // The page is marked as modified outside the timing, so every timed SavePage call finds
        // changes to write.
        editor->setModified(true);
        state.ResumeTiming();
        if (!pages.SavePage(editor, false))
            state.SkipWithError("the page was not saved");
    }
    pages.ClosePage(editor, false, true);
    state.counters["peak_rss_mb"] = peakRssMb();
}
BENCHMARK(BM_Save20MbPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // This must be set before the QApplication is constructed so that the widgets run without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
