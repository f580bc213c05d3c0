#pragma once

#include <mutex>
#include <stop_token>
#include <thread>
#include <typeindex>

#include "engine/content/Fields.h"

namespace yard {

/// The baked content, loaded by path on first use and kept, unchanged, for the whole run.
///
/// A resource type either has `static T Load(Resources&, std::string_view path)`, or is a described
/// record with a `kFolder`, read from <kFolder>/<path>.json.
class Resources {
 public:
  explicit Resources(std::string folder) : folder(std::move(folder)) {}

  /// Throws a ContentError that names the file. Safe from any thread: a load that another thread
  /// has begun is waited for, not repeated.
  template <class T>
  const T& Load(std::string_view path) {
    Slot& slot = SlotFor(typeid(T), path);
    // A load that throws leaves the slot empty, for the next Load to try again.
    std::call_once(slot.loaded, [&] {
      if constexpr (requires { T::Load(*this, path); }) {
        slot.resource = std::make_shared<const T>(T::Load(*this, path));
      } else {
        slot.resource = std::make_shared<const T>(ReadFile<T>(T::kFolder, path));
      }
    });
    return *static_cast<const T*>(slot.resource.get());
  }

  /// Paths to load as T.
  template <class T>
  struct Paths {
    std::vector<std::string> paths;
  };

  /// Starts loading these, in order, on a thread of its own, so that they are at hand when the
  /// caller comes to them. What such a load throws is dropped: the caller's own Load of that path
  /// throws it again.
  template <class... T>
  void LoadAhead(Paths<T>... lists) {
    ahead.emplace_back([this, ... lists = std::move(lists)](const std::stop_token& stop) {
      (LoadEach<T>(lists.paths, stop), ...);
    });
  }

  /// As Load, but none when there is no <T::kFolder>/<path>.json.
  template <class T>
  const T* TryLoad(std::string_view path) {
    return HasFile(JsonFile(T::kFolder, path)) ? &Load<T>(path) : nullptr;
  }

  /// Reads <subfolder>/<path>.json as a T, without keeping it.
  template <class T>
  T ReadFile(std::string_view subfolder, std::string_view path) {
    const std::string file = JsonFile(subfolder, path);
    const JsonDocument document = ParseFile(file);
    ReadContext context{*this};
    T value{};
    At(file, [&] { Read(document.Root(), context, value); });
    return value;
  }

  // A `file` is relative to the content folder.
  static std::string JsonFile(std::string_view subfolder, std::string_view path);
  std::string FullPath(std::string_view file) const;
  bool HasFile(std::string_view file) const;
  JsonDocument ParseFile(std::string_view file) const;
  /// The resource paths of all JSON files in a subfolder, sorted.
  std::vector<std::string> List(std::string_view subfolder) const;

 private:
  template <class T>
  void LoadEach(const std::vector<std::string>& paths, const std::stop_token& stop) {
    for (const std::string& path : paths) {
      if (stop.stop_requested()) return;
      try {
        Load<T>(path);
      } catch (const std::exception&) {
        // The caller's own Load throws it again, where it can be told.
      }
    }
  }

  struct Slot {
    std::once_flag loaded;
    std::shared_ptr<const void> resource;
  };
  using Cache = std::map<std::string, Slot, std::less<>>;

  /// Makes the slot if need be. A slot stays where it is until the end.
  Slot& SlotFor(std::type_index type, std::string_view path);

  std::string folder;
  std::mutex cachesLock;
  std::map<std::type_index, Cache> caches;
  /// Last, so that these stop before what they load into goes.
  std::vector<std::jthread> ahead;
};

/// A field that points to a resource is written as its path; null or "" is none.
template <class T>
void Read(Json json, ReadContext& context, const T*& field) {
  const bool isNone = json.IsNull() || json.AsText().empty();
  field = isNone ? nullptr : &context.resources.Load<T>(json.AsText());
}

}  // namespace yard
