#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace yard {

enum class LogLevel { Message, Warning, Error };

/// Receives every line of the log for as long as it lives. With none, lines go to standard error.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback;
};

/// Main thread only.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogMessage(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Message, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace yard
