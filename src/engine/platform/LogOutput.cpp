#include "engine/platform/LogOutput.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/platform/AppendFile.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kMaxFileBytes = uintmax_t{512} << 10;

/// "game.1.log" for "game.log": the one older file that is kept.
fs::path OlderFile(const fs::path& file) {
  fs::path older = file;
  older.replace_extension(".1" + file.extension().string());
  return older;
}

/// The log's file, which is never written through a link.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit FileSink(const fs::path& file) : output(file, {kMaxFileBytes, OlderFile(file)}) {
    set_pattern("%Y-%m-%d %T.%e %l: %v");
  }

  std::error_code Failure() const { return output.Failure(); }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    // A line that cannot be written is lost, as the logger's other complaints are.
    static_cast<void>(output.Append(std::string_view(line.data(), line.size())));
  }
  // Each line is written as it comes.
  void flush_() override {}

  AppendFile output;
};

/// Makes the file's folder if it is missing.
std::shared_ptr<FileSink> OpenFileSink(const fs::path& file) {
  std::error_code ignored;  // Where it mattered, the open fails and tells why.
  fs::create_directories(file.parent_path(), ignored);
  return std::make_shared<FileSink>(file);
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

LogOutput::LogOutput(const fs::path& file)
    : logger(std::make_shared<spdlog::logger>("game")),
      listener([this](LogLevel level, std::string_view line) {
        logger->log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
      }) {
  const auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  terminal->set_level(spdlog::level::warn);
  terminal->set_pattern("%^%l%$: %v");
  logger->sinks().push_back(terminal);
  logger->flush_on(spdlog::level::info);
  // A full disk is reported by the save; a complaint for every line of the log would bury that.
  logger->set_error_handler([](const std::string& /*complaint*/) {});

  const auto kept = OpenFileSink(file);
  if (const std::error_code failure = kept->Failure()) {
    LogWarning("No log is kept: cannot open {}: {}", file.string(), failure.message());
  } else {
    logger->sinks().push_back(kept);
  }
}

void AppendToLog(const fs::path& file, std::string_view line) {
  const auto kept = OpenFileSink(file);
  if (kept->Failure()) return;  // There is nowhere to keep it.
  spdlog::logger("failure", kept).error(spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace yard
