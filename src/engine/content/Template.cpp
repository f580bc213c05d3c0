/*
 * Composes a template file into one self-contained tree before any object is made from it.
 * Composer first puts parameters in place of their "$" references, then applies the result to an
 * empty object, pulling in each base that "extends" names and laying the overrides over it. Bases
 * are composed the same way by recursion, with "with" as their arguments. Source trees are copied,
 * not changed, because they are cached in Resources and shared by the templates that extend them.
 */
#include "engine/content/Template.h"

#include "engine/content/JsonAccess.h"
#include "engine/content/Resources.h"

namespace yard {
namespace {

using Value = JsonAccess::Value;

/// A template's file as it was written.
struct TemplateFile {
  JsonDocument document;

  // Keeps the file uncomposed, because each extending template may pass other arguments. Base
  // loads it through Resources, so the text is parsed once for all of them.
  static TemplateFile Load(Resources& resources, std::string_view path) {
    return {resources.ParseFile(Resources::JsonFile(Template::kFolder, path))};
  }
};

const Value& Parameter(const Value& parameters, const std::string& name) {
  // This check must come first: operator[] on a const value requires that the key exists.
  if (!parameters.contains(name)) throw ContentError("no parameter \"{}\"", name);
  return parameters[name];
}

/// Replaces each "${name}" by the parameter's text.
std::string Interpolate(std::string text, const Value& parameters) {
  for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    // Counts from the "$" up to the "}". For "${hp}" it is 4, so the name is 2 characters long and
    // 5 are replaced.
    const size_t length = text.find('}', open) - open;
    const Value& parameter = Parameter(parameters, text.substr(open + 2, length - 2));
    const std::string piece =
        parameter.is_string() ? parameter.get<std::string>() : parameter.dump();
    text.replace(open, length + 1, piece);
    // Steps over the inserted text, so a "${" inside a parameter is left alone and can't make the
    // loop run forever.
    open += piece.size();
  }
  return text;
}

/// Replaces the value "$name" by the parameter, and interpolates every other text and key.
Value Substitute(const Value& value, const Value& parameters) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // A whole reference keeps the parameter's type. With size = [1,2], "$size" becomes the list,
    // while "${size}" becomes the text "[1,2]".
    const bool isWhole = text.starts_with('$') && !text.starts_with("${");
    return isWhole ? Parameter(parameters, text.substr(1)) : Value(Interpolate(text, parameters));
  }
  if (!value.is_structured()) return value;

  // An empty list or object of the same kind, to be filled in the same order.
  Value result(value.type());
  for (const auto& item : value.items()) {
    Value inner = Substitute(item.value(), parameters);
    if (value.is_array()) {
      result.push_back(std::move(inner));
    } else {
      result[Interpolate(item.key(), parameters)] = std::move(inner);
    }
  }
  return result;
}

/// Works out "extends", "with" and overrides.
class Composer {
 public:
  explicit Composer(Resources& resources) : resources(resources) {}

  Value Compose(Json file, const Value& arguments) {
    // A copy, since the parameters are taken out of it below.
    Value node = JsonAccess::Unwrap(file);
    Value parameters = node.value("params", Value::object());
    for (const auto& argument : arguments.items()) {
      // Called only for its check: an argument must match a name declared in "params", whose value
      // there is the default.
      Parameter(parameters, argument.key());
      parameters[argument.key()] = argument.value();
    }
    node.erase("params");
    // Without parameters nothing is substituted, and a text such as "$name" stays as it is.
    if (!parameters.empty()) node = Substitute(node, parameters);

    // Starting from an empty object lets Apply treat the file's own "extends" just like that of a
    // child.
    Value result = Value::object();
    Apply(result, node);
    return result;
  }

 private:
  static constexpr int kDeepestExtension = 16;

  Value Base(const std::string& path, const Value& arguments) {
    // Counts nesting, not the total: Base lowers it again on return, so siblings that each extend
    // a template don't add up. A circle would otherwise recurse without end. After a throw the
    // count no longer matters, as the whole composition is abandoned.
    if (++depth > kDeepestExtension) throw ContentError("templates extend each other in a circle");
    const Json file = resources.Load<TemplateFile>(path).document.Root();
    Value base = At(path, [&] { return Compose(file, arguments); });
    --depth;
    // These two describe the base file itself and must not pass to what extends it.
    base.erase("name");
    base.erase("fragment");
    return base;
  }

  void Apply(Value& object, const Value& changes) {
    if (!changes.is_object()) throw ContentError("expected an object");
    if (changes.contains("extends")) {
      // Done before the loop, wherever "extends" is written, because it replaces the whole object
      // and would wipe out overrides applied earlier.
      object = Base(changes["extends"].get<std::string>(), changes.value("with", Value::object()));
    } else if (changes.contains("with")) {
      throw ContentError(R"("with" needs "extends")");
    }
    for (const auto& change : changes.items()) {
      const std::string& key = change.key();
      // Children are merged path by path, so that a child may itself extend a template, and a path
      // may reach into deeper levels.
      if (key == "children") {
        for (const auto& child : change.value().items()) {
          At(child.key(), [&] { ApplyToChild(object, child.key(), child.value()); });
        }
      } else if (change.value().is_null()) {
        object.erase(key);
      } else if (key != "extends" && key != "with") {
        // Objects merge member by member and a null inside removes a member, but a list is
        // replaced whole. Changing {"a": 1, "b": 2} by {"a": 3} leaves b at 2.
        object[key].merge_patch(change.value());
      }
    }
  }

  void ApplyToChild(Value& object, const std::string& path, const Value& changes) {
    Value& children = object["children"];
    if (children.is_null()) children = Value::object();

    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    // A path may only pass through children that exist, and only an existing child can be removed.
    // A plain name may be new.
    const bool mustExist = slash != std::string::npos || changes.is_null();
    if (mustExist && !children.contains(name)) throw ContentError("no child \"{}\"", name);

    if (slash != std::string::npos) {
      // "Arm/Hand" finds "Arm" here, then looks for "Hand" among the children of "Arm".
      ApplyToChild(children[name], path.substr(slash + 1), changes);
    } else if (changes.is_null()) {
      children.erase(name);
    } else {
      if (!children.contains(name)) children[name] = Value::object();
      Apply(children[name], changes);
    }
  }

  Resources& resources;
  int depth = 0;
};

JsonDocument Compose(Resources& resources, std::string_view path, const JsonDocument& file) {
  return At(Resources::JsonFile(Template::kFolder, path), [&] {
    return JsonAccess::Own(Composer(resources).Compose(file.Root(), Value::object()));
  });
}

}  // namespace

Template Template::Load(Resources& resources, std::string_view path) {
  // The parsed file is a temporary. Compose returns a tree of its own, so the template doesn't
  // depend on it.
  return {path, Compose(resources, path, TemplateFile::Load(resources, path).document)};
}

Template Template::Parse(Resources& resources, std::string_view path, std::string_view text) {
  return {path, Compose(resources, path, JsonDocument::Parse(text))};
}

bool Template::IsFragment() const {
  // A missing "fragment" means false; one that is not a boolean throws.
  const std::optional<Json> fragment = Root().Find("fragment");
  return fragment && fragment->AsBool();
}

}  // namespace yard
