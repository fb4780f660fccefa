// Bytes per second of the CSV scanner on catalogue-like text: through an
// istream, as any caller reads fields, and through the catalogue loader.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/loader.h"
#include "csv/scanner.h"

namespace {

// Builds a header plus one row per `rows`; the unit number is i / 300, so each unit spans 300
// consecutive rows with sections 0 to 299, and every fourth row (i = 0, 4, 8…) gets a quoted
// description with a comma and doubled quotes inside.
std::string catalogueText(int rows) {
  std::string text = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n";
  for (int i = 0; i < rows; ++i) {
    text += std::to_string(i / 300) + ",AL,Knowledge Unit " + std::to_string(i / 300) + "," + std::to_string(i % 300) +
            ",t,en,,3,0,";
    text += i % 4 == 0 ? "\"Sorting, searching and \"\"hashing\"\" of records\"\n"
                       : "Sorting searching and hashing of records in memory\n";
  }
  return text;
}

void BM_GetNextCSV(benchmark::State& state) {
  const std::string text = catalogueText(static_cast<int>(state.range(0)));
  std::string csv;
  for (auto _ : state) {
    // A fresh stream each iteration, since the previous one ends in the failed state that stops
    // the inner loop.
    std::istringstream in(text);
    while (!in.fail()) {
      getNextCSV(csv, in);
      benchmark::DoNotOptimize(csv.data());
    }
  }
  // Throughput counts the whole text, header included, once per iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GetNextCSV)->Arg(10000);

void BM_CargarCatalogo(benchmark::State& state) {
  const std::string text = catalogueText(static_cast<int>(state.range(0)));
  const std::string path = "vortem_scanner_benchmark.csv";
  // Written once before timing and removed after all iterations, so file creation is not timed.
  std::ofstream(path, std::ios::binary) << text;
  for (auto _ : state) {
    Catalogue catalogue;
    CargarCatalogo(path, catalogue, [](std::string_view, std::string_view) { return false; });
    benchmark::DoNotOptimize(catalogue);
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CargarCatalogo)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
