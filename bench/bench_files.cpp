// Reading and writing the character-set file, and the mask expansion.
#include "files/font_file.h"
#include "model/number_text.h"
#include "model/text_mask.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// One folder for the whole run, removed at exit.
class BenchDir {
public:
    BenchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dotrune-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

const BenchDir& Dir()
{
    static const BenchDir dir;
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

// A file of `lines` character-set lines, about 30 bytes each; codes repeat, so most lines are duplicates.
std::string LinesFile(long lines)
{
    const std::string path = Dir().Path("lines-" + std::to_string(lines) + ".lcd");
    if (std::filesystem::exists(path))
        return path;
    std::ofstream out(path, std::ios::binary);
    std::string chunk;
    for (long i = 0; i < lines; ++i) {
        chunk += "Font" + std::to_string(i * 7 % 1000) + "=" + HexByte(static_cast<std::uint8_t>(i % 32))
                 + ",11,11,11,1F,11,11,00\r\n";
        if (chunk.size() > (1 << 16)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
    return path;
}

double PeakRssMB()
{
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
    mask.resize(static_cast<std::size_t>(state.range(0)));
    const TFontChars font = SampleFont();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextMask(mask, 2, font));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TextMaskOfLength)->RangeMultiplier(16)->Range(64, 1 << 20)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
