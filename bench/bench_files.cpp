// Reading and writing the character-set file, and the mask expansion.
#include "files/file_helpers.h"
#include "files/font_file.h"
#include "model/number_text.h"
#include "model/text_mask.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <string>

namespace {

// One folder for the whole run, removed at exit.
const TempDir& Dir()
{
    static const TempDir dir;
    return dir;
}

TFontChars SampleFont()
{
    TFontChars font{};
    for (int code = 0; code < 256; ++code)
        for (int r = 0; r < GlyphRows; ++r)
            SetRowValue(font[code], r, static_cast<std::uint32_t>(code * (r + 3) + r));
    return font;
}

// The file is written only on the first call for a given line count. The library may enter a
// benchmark function several times while it settles the iteration count, and later entries reuse
// the file.
std::string LinesFile(long lines)
{
    const std::string path = Dir().Path("lines-" + std::to_string(lines) + ".lcd");
    if (!std::filesystem::exists(path))
        WriteManyFontLines(path, lines);
    return path;
}

double PeakRssMB()
{
    // ru_maxrss is the high-water mark of the whole process and never falls, so a figure also
    // covers whatever ran earlier. That is why LoadFontLines takes its smaller file first.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void LoadFontWrittenSet(benchmark::State& state)
{
    const std::string path = Dir().Path("written.lcd");
    SaveFontFile(path, SampleFont());
    TFontChars font{};
    for (auto _ : state) {
        // Loading merges into the same set each time, so passes after the first store glyphs that
        // are already there.
        LoadFontFile(path, font);
        benchmark::DoNotOptimize(font);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(LoadFontWrittenSet)->Unit(benchmark::kMicrosecond);

void LoadFontLines(benchmark::State& state)
{
    const std::string path = LinesFile(state.range(0));
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    TFontChars font{};
    for (auto _ : state) {
        LoadFontFile(path, font);
        benchmark::DoNotOptimize(font);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["file_MB"] = size / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = PeakRssMB();
}
BENCHMARK(LoadFontLines)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Only the first save can find no earlier file; each later one replaces the file the previous pass
// left, so the timing includes creating a temporary file and renaming it.
void SaveFont(benchmark::State& state)
{
    const std::string path = Dir().Path("saved.lcd");
    const TFontChars font = SampleFont();
    for (auto _ : state)
        SaveFontFile(path, font);
}
BENCHMARK(SaveFont)->Unit(benchmark::kMicrosecond);

void TextMaskOfLength(benchmark::State& state)
{
    const std::string unit = "db #x0,#x1,#d2 ; ## char #i #q\t"; // 32 characters of every kind
    std::string mask;
    while (static_cast<long>(mask.size()) < state.range(0))
        mask += unit;
    // The loop stops at or past the wanted length; the cut makes it exact and may split a #
    // sequence.
    mask.resize(static_cast<std::size_t>(state.range(0)));
    const TFontChars font = SampleFont();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextMask(mask, 2, font));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
// The lengths run 64, 256, 4096, 65536 and 1048576, and the times are fitted to a straight line.
BENCHMARK(TextMaskOfLength)->RangeMultiplier(16)->Range(64, 1 << 20)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
