/*
 * Bakes each SVG sheet into a folder of its own, spread over several threads, and removes output
 * that no longer has a sheet. The main thread lists the jobs, creates their folders and clears
 * leftovers before the workers start. A worker writes faults only into the job it holds, and they
 * are read after all workers have joined, so the list needs no lock. One faulty sheet does not
 * keep the others from being baked.
 */
#include "bake/art/BakeArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/Files.h"
#include "bake/art/BakeSheet.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same sheet should bake differently.
constexpr int kFormatVersion = 3;
/// Written last into a sheet's folder, with the hash of what it was baked from.
constexpr const char* kStampName = "baked-from";

// An empty fault after the run means that the sheet was baked or was up to date.
struct Job {
  fs::path source;
  fs::path folder;
  std::string fault;
};

/// Sorted. A folder that does not exist has none.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting lists the faults in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

void Bake(const Job& job, const std::string& shared) {
  const std::string svg = Contents(job.source);
  // The shared SVG counts as part of the source, so a change to it bakes all sheets again.
  BakeIfChanged(job.folder / kStampName, kFormatVersion, shared + svg, [&] {
    const Sheet sheet(svg, shared);
    // Folders stay: they belong to other sheets, as Maps/Snow does beside Maps.svg.
    for (const auto& entry : fs::directory_iterator(job.folder)) {
      // A sheet that shrinks from three pages to two would otherwise keep the third, and a renamed
      // symbol its old index.
      if (entry.is_regular_file()) fs::remove(entry);
    }
    BakeSheet(sheet, job.folder);
  });
}

void BakeInParallel(std::vector<Job>& jobs, const std::string& shared) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker. Each worker stops at its first index
    // past the end.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        Bake(jobs[i], shared);
      } catch (const std::exception& error) {
        // An exception that left the thread's function would terminate the whole program.
        jobs[i].fault = fmt::format("{}: {}", jobs[i].source.string(), error.what());
      }
    }
  };
  // hardware_concurrency may return 0 when the number is unknown.
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  // The threads join when the vector is destroyed on return. It is declared last and so goes
  // first, while `next` and `work` still exist.
  for (std::jthread& worker : workers) worker = std::jthread(work);
}

}  // namespace

void BakeArt(const fs::path& assets, const fs::path& content) {
  const fs::path sources = assets / "art";
  const fs::path output = content / "art";
  const fs::path shared = sources / "shared.svg";

  std::vector<Job> jobs;
  for (const fs::path& file : FilesUnder(sources)) {
    if (file.extension() != ".svg" || file == shared) continue;
    // Maps/Snow.svg is baked into the folder Maps/Snow.
    jobs.push_back({file, output / file.lexically_relative(sources).replace_extension()});
    fs::create_directories(jobs.back().folder);
  }
  for (const fs::path& file : FilesUnder(output)) {
    // Only files directly inside a job's folder are kept, so those of a deleted or renamed sheet
    // go.
    const auto owns = [&](const Job& job) { return job.folder == file.parent_path(); };
    if (std::none_of(jobs.begin(), jobs.end(), owns)) fs::remove(file);
  }

  BakeInParallel(jobs, Contents(shared));

  std::vector<std::string> faults;
  for (const Job& job : jobs) {
    if (!job.fault.empty()) faults.push_back(job.fault);
  }
  if (!faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
}

}  // namespace yard
