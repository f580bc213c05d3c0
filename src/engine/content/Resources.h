#pragma once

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

  /// Throws a ContentError that names the file.
  template <class T>
  const T& Load(std::string_view path) {
    auto& loaded = caches[typeid(T)];
    if (const auto found = loaded.find(path); found != loaded.end()) {
      return *static_cast<const T*>(found->second.get());
    }
    std::shared_ptr<const T> resource;
    if constexpr (requires { T::Load(*this, path); }) {
      resource = std::make_shared<const T>(T::Load(*this, path));
    } else {
      resource = std::make_shared<const T>(ReadFile<T>(T::kFolder, path));
    }
    loaded.emplace(path, resource);
    return *resource;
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
  using Cache = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  std::string folder;
  std::map<std::type_index, Cache> caches;
};

/// A field that points to a resource is written as its path; null or "" is none.
template <class T>
void Read(Json json, ReadContext& context, const T*& field) {
  const bool isNone = json.IsNull() || json.AsText().empty();
  field = isNone ? nullptr : &context.resources.Load<T>(json.AsText());
}

}  // namespace yard
