// The main window on the offscreen platform: the full refresh, a change of the edited code, painting
// drags and typing sent as a user's mouse and key events through the window, and the time from
// process start to the end of the start-up refresh against an empty Qt window.
//
// Start-up is timed in child processes: the benchmark starts itself again as
//     bench_ui --startup=window SETTINGS   the program's own start with that settings file
//     bench_ui --startup=empty             an empty Qt window, shown and ticked once
// Each child prints "startup-end-ns" and CLOCK_MONOTONIC in nanoseconds once its tick has run and its
// event loop has ended; the parent subtracts the moment just before it spawned the child.
#include "files/file_helpers.h"
#include "files/font_file.h"
#include "files/settings_file.h"
#include "model/tables.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/window_input.h"
#include "ui/clipboardmasku.h"
#include "ui/config_location.h"
#include "ui/dotruneu.h"
#include "ui/program_start.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using namespace window_input;

// Nobody can close a box on the offscreen platform: one that opens makes every number meaningless.
class NoBoxes : public TDialogSeam {
public:
    NoBoxes() { SetDialogSeam(this); }
    ~NoBoxes() override { SetDialogSeam(nullptr); }
    NoBoxes(const NoBoxes&) = delete;
    NoBoxes& operator=(const NoBoxes&) = delete;

    void MessageBox(const TMessageBoxRequest& request) override
    {
        std::fprintf(stderr, "bench_ui: unexpected box \"%s\"\n", request.Text.c_str());
        std::_Exit(3);
    }
    std::optional<TFileDialogAnswer> FileDialog(const TFileDialogRequest& /*request*/) override { return std::nullopt; }
};

// The two seeds differ in every row of every glyph, so every cell and list line changes between them.
TFontChars SampleFont(int seed)
{
    TFontChars font{};
    for (int code = 0; code < 256; ++code)
        for (int r = 0; r < GlyphRows; ++r)
            SetRowValue(font[code], r, static_cast<std::uint32_t>(code * (r + 3) + r + seed * 7));
    return font;
}

constexpr int LetterCode = 'A';  // shown once in the display
constexpr int UserCode = 3;      // user-definable, shown once in the display

// Row 0 "Dotrune: A to Z ", row 1 "0-7: " followed by the user-definable codes 0-7 and blanks.
TLcdText SampleText()
{
    const std::string rows[LcdRows] = {"Dotrune: A to Z ",
                                       std::string("0-7: ") + std::string("\0\1\2\3\4\5\6\7", 8) + "   "};
    TLcdText text{};
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col)
            text[col][row] = static_cast<std::uint8_t>(rows[row][static_cast<std::size_t>(col)]);
    return text;
}

// A settings file naming a character-set file and holding the sample display text.
struct SampleFiles {
    SampleFiles()
    {
        const std::string font = dir.Path("sample.lcd");
        SaveFontFile(font, SampleFont(0));
        TSettings values;
        values.FontFile = font;
        values.Text = SampleText();
        SaveSettingsFile(settings, values);
    }
    TempDir dir;
    std::string settings = dir.Path("dotrune.ini");
};

// The real main window and mask dialog, started as the program starts them, up to the first tick.
class MainWindow {
public:
    MainWindow()
    {
        SetConfigFileName(files.settings);
        TProgramWindows windows = StartProgram();
        form1 = std::move(windows.MainWindow);
        form2 = std::move(windows.MaskDialog);
        form1->Show();
        if (!QTest::qWaitForWindowExposed(form1->Widget()))
            Fail("the main window was never exposed");
        QElapsedTimer waited;
        waited.start();
        while (form1->Startup->Enabled() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (form1->Startup->Enabled())
            Fail("the start-up tick never came");
        QCoreApplication::processEvents();
    }
    ~MainWindow()
    {
        form2.reset();
        form1.reset();
        SetConfigFileName("");
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The edited code, as the track bar sets it.
    void Select(int code)
    {
        Dispatch([&] { form1->EditCharScrollBar->SetPosition(code); });
        QCoreApplication::processEvents();
    }
    // The sample with `code` edited, its glyph cleared or filled as the transform buttons do it.
    void StartEditing(int code, bool full)
    {
        RestoreSample();
        Select(code);
        Dispatch([&] { full ? form1->FullClick(form1->Full) : form1->EmptyClick(form1->Empty); });
        QCoreApplication::processEvents();
    }
    void StopEditing()
    {
        RestoreSample();
        Select(16);
    }
    // Back to the display text and the set that the files hold.
    void RestoreSample()
    {
        FontChars = SampleFont(0);
        LcdText = SampleText();
        Dispatch([&] {
            for (int row = 0; row < LcdRows; ++row)
                for (int col = 0; col < LcdColumns; ++col)
                    form1->LcdStr->SetCells(col, row, DisplayCellText(LcdText[col][row]));
            form1->ShowRefresh();
        });
        QCoreApplication::processEvents();
    }

    QWidget* EditGrid() const { return ChBCell.Grid->Widget(); }

    NoBoxes boxes;
    SampleFiles files;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;

private:
    [[noreturn]] static void Fail(const char* what)
    {
        std::fprintf(stderr, "bench_ui: %s\n", what);
        std::exit(2);
    }
};

// Built on first use and taken down in main before the QApplication goes.
std::unique_ptr<MainWindow> window;

MainWindow& Window()
{
    if (!window)
        window = std::make_unique<MainWindow>();
    return *window;
}

// ---------------------------------------------------------------------------------------------------------
// Rendering and selection, called as the event loop calls handlers: through Dispatch, which puts the
// painting on the screen, then the loop's next turn for whatever the handler left to it.

void ShowRefresh(benchmark::State& state)
{
    MainWindow& w = Window();
    w.RestoreSample();
    const bool newSet = state.range(0) != 0;
    const TFontChars sets[2] = {SampleFont(0), SampleFont(1)};
    int turn = 0;
    for (auto _ : state) {
        if (newSet)
            FontChars = sets[++turn % 2];
        Dispatch([&] { w.form1->ShowRefresh(); });
        QCoreApplication::processEvents();
    }
    if (w.form1->MemList->Item(UserCode) != MemListLine(UserCode, FontChars[UserCode]))
        state.SkipWithError("the refresh did not rewrite the list");
    w.RestoreSample();
}
// new_set:0 repaints what is shown already; new_set:1 first puts the other set in place (a 10 KB copy,
// timed with it), so every cell and every list line changes.
BENCHMARK(ShowRefresh)->ArgName("new_set")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void EditCharScrollBarChange(benchmark::State& state)
{
    MainWindow& w = Window();
    w.RestoreSample();
    int code = 16;
    for (auto _ : state) {
        code = (code + 1) % 256;  // always another code: the change event runs once per call
        Dispatch([&] { w.form1->EditCharScrollBar->SetPosition(code); });
        QCoreApplication::processEvents();
    }
    if (w.form1->LabelNumDec->Caption() != std::to_string(code) || ChBCell.Pixels != FontChars[code])
        state.SkipWithError("the selection change did not run");
    w.Select(16);
}
BENCHMARK(EditCharScrollBarChange)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------------------
// Painting drags: each iteration is one mouse move over the edit grid, sent through the window.

constexpr int Moves = 1000;

using Pixel = std::pair<int, int>;  // column, row

QPoint Centre(Pixel pixel)
{
    const TRect rect = ChBCell.Grid->CellRect(pixel.first, pixel.second);
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

TCharPixels FullGlyph()
{
    TCharPixels glyph;
    for (auto& column : glyph)
        column.fill(1);
    return glyph;
}

// The 40 pixels in a line without jumps: row 0 left to right, row 1 right to left, and so on.
std::vector<Pixel> Snake()
{
    std::vector<Pixel> path;
    for (int row = 0; row < GlyphRows; ++row)
        for (int i = 0; i < GlyphColumns; ++i)
            path.push_back(Pixel(row % 2 == 0 ? i : GlyphColumns - 1 - i, row));
    return path;
}

// Along the snake and back, never the same pixel twice in a row.
Pixel PingPong(const std::vector<Pixel>& path, long step)
{
    const long period = 2 * static_cast<long>(path.size()) - 2;
    const long at = step % period;
    return path[static_cast<std::size_t>(at < static_cast<long>(path.size()) ? at : period - at)];
}

// Single pixel, each move changing one: strokes along the snake, the left button setting on the way
// there and the right button clearing on the way back. Presses and releases are not timed.
void PaintDragChanging(benchmark::State& state, int code)
{
    MainWindow& w = Window();
    w.StartEditing(code, false);
    QWidget* grid = w.EditGrid();
    auto path = Snake();
    std::size_t next = path.size();
    Qt::MouseButton button = Qt::RightButton;
    long unchanged = 0;
    for (auto _ : state) {
        if (next == path.size()) {
            state.PauseTiming();
            if (PaintMode != -1)
                Release(grid, button, Centre(path.back()));
            std::reverse(path.begin(), path.end());
            button = button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
            Press(grid, button, Centre(path.front()));
            next = 1;
            state.ResumeTiming();
        }
        const auto [col, row] = path[next];
        const std::uint8_t before = ChBCell.Pixels[col][row];
        Move(grid, Centre(path[next++]));
        unchanged += ChBCell.Pixels[col][row] == before;
    }
    Release(grid, button, Centre(path[next - 1]));
    if (unchanged > 0)
        state.SkipWithError("a move left its pixel as it was");
    w.StopEditing();
}

// One left stroke begun with `keys` held, its moves going along the snake and back; gives the paint
// mode that the press set.
int DragBackAndForth(benchmark::State& state, QWidget* grid, Qt::KeyboardModifiers keys)
{
    const auto path = Snake();
    Press(grid, Qt::LeftButton, Centre(path[0]), keys);
    const int mode = PaintMode;
    long step = 0;
    for (auto _ : state)
        Move(grid, Centre(PingPong(path, ++step)));
    Release(grid, Qt::LeftButton, Centre(PingPong(path, step)));
    return mode;
}

// Single pixel, over pixels that hold the stroke's value already: a left stroke over a full glyph.
void PaintDragUnchanged(benchmark::State& state, int code)
{
    MainWindow& w = Window();
    w.StartEditing(code, true);
    const int mode = DragBackAndForth(state, w.EditGrid(), {});
    if (mode != 0 || FontChars[code] != FullGlyph() || PaintMode != -1)
        state.SkipWithError("the stroke changed the glyph or did not end");
    w.StopEditing();
}

// Whole row (Ctrl held at the press): every move stores the glyph and repaints.
void PaintDragRow(benchmark::State& state, int code)
{
    MainWindow& w = Window();
    w.StartEditing(code, false);
    const int mode = DragBackAndForth(state, w.EditGrid(), Qt::ControlModifier);
    if (mode != 4 || FontChars[code] != FullGlyph())
        state.SkipWithError("the stroke did not paint whole rows");
    w.StopEditing();
}

BENCHMARK_CAPTURE(PaintDragChanging, letter, LetterCode)->Iterations(Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintDragChanging, user_defined, UserCode)->Iterations(Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintDragUnchanged, letter, LetterCode)->Iterations(Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintDragUnchanged, user_defined, UserCode)->Iterations(Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintDragRow, letter, LetterCode)->Iterations(Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintDragRow, user_defined, UserCode)->Iterations(Moves)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------------------
// Typing: each iteration is one key pressed and released in LcdStr, sent through the window.

void TypeInLcdStr(benchmark::State& state)
{
    MainWindow& w = Window();
    w.RestoreSample();
    w.form1->LcdStr->SetFocus();
    QCoreApplication::processEvents();
    QWindow* handle = w.form1->Widget()->windowHandle();
    const std::string_view keys = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::size_t next = 0;
    long untyped = 0;
    for (auto _ : state) {
        const char key = keys[next++ % keys.size()];
        const int col = w.form1->LcdStr->Col();
        const int row = w.form1->LcdStr->Row();
        QTest::keyClick(handle, key);
        untyped += LcdText[col][row] != static_cast<std::uint8_t>(key);
    }
    if (untyped > 0)
        state.SkipWithError("a key typed nothing");
    w.RestoreSample();
}
BENCHMARK(TypeInLcdStr)->Iterations(Moves)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------------------
// Start-up

long long MonotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string SelfPath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

constexpr std::string_view EndMark = "startup-end-ns ";

// Seconds from just before the spawn to the moment the child reports; negative when the child failed.
double TimeChild(const std::vector<std::string>& args)
{
    static const std::string self = SelfPath();
    std::vector<std::string> words{self};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The child's warnings come back with its number and are shown only when it fails.
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    ::posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t child = 0;
    const long long start = MonotonicNs();
    const int spawned = ::posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string reply;
    char chunk[64];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
        reply.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    const bool succeeded =
        spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::size_t mark = reply.rfind(EndMark);
    const long long end =
        mark == std::string::npos ? 0 : std::strtoll(reply.c_str() + mark + EndMark.size(), nullptr, 10);
    if (!succeeded || end <= start) {
        std::fprintf(stderr, "bench_ui: start-up child %s failed (status %d):\n%s\n", args.front().c_str(), status,
                     reply.c_str());
        return -1;
    }
    return static_cast<double>(end - start) / 1e9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program's start to the end of its start-up refresh, each iteration next to an empty window's.
// The reported time is the program's; the counters give both medians in milliseconds and the median
// of the ratios of each pair, which were timed back to back under the same load of the machine.
void StartupToFirstRefresh(benchmark::State& state)
{
    const SampleFiles files;
    std::vector<double> program;
    std::vector<double> empty;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double emptyTime = TimeChild({"--startup=empty"});
        const double programTime = TimeChild({"--startup=window", files.settings});
        if (emptyTime < 0 || programTime < 0) {
            state.SkipWithError("a start-up child failed");
            break;
        }
        empty.push_back(emptyTime);
        program.push_back(programTime);
        ratios.push_back(programTime / emptyTime);
        state.SetIterationTime(programTime);
    }
    if (program.empty())
        return;
    state.counters["window_ms"] = Median(program) * 1e3;
    state.counters["empty_ms"] = Median(empty) * 1e3;
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(StartupToFirstRefresh)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// The child's side: "window" is src/app's main with the start-up tick also ending the event loop;
// "empty" is a bare QWidget with a 1 ms single-shot timer, the start-up timer's interval.
int RunStartupChild(int argc, char* argv[], std::string_view mode)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    QTimer::singleShot(10000, [] { std::_Exit(4); });  // no tick: fail rather than hang
    long long endNs = 0;
    if (mode == "empty") {
        QTimer tick;
        tick.setSingleShot(true);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            endNs = MonotonicNs();
            QCoreApplication::quit();
        });
        tick.start();
        QWidget empty;
        empty.show();
        QApplication::exec();
    } else if (mode == "window" && argc >= 3) {
        const NoBoxes boxes;
        SetConfigFileName(argv[2]);
        const TProgramWindows windows = StartProgram();
        TForm1* mainWindow = windows.MainWindow.get();
        const TNotifyEvent startupTimer = mainWindow->Startup->OnTimer;
        mainWindow->Startup->OnTimer = [&](TObject* sender) {
            startupTimer(sender);
            endNs = MonotonicNs();  // the end of the start-up refresh; tearing the windows down does not count
            QCoreApplication::quit();
        };
        Application.Run();
        if (mainWindow->Startup->Enabled())
            return 5;
    } else {
        return 6;
    }
    std::printf("%.*s%lld\n", static_cast<int>(EndMark.size()), EndMark.data(), endNs);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::string_view(argv[1]).starts_with("--startup="))
        return RunStartupChild(argc, argv, std::string_view(argv[1]).substr(10));

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
