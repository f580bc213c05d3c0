/*
 * Parses and checks an SVG sheet, then draws its symbols with librsvg. The constructor rejects
 * forbidden elements and broken references before it reads the symbols, and joins the styles and
 * shapes of the sheet and the shared SVG into one string of definitions. Render wraps that string
 * in a small SVG that uses a single symbol, and draws it once for each size. Faults are thrown
 * through Fail, with the symbol's id where it is known.
 */
#include "bake/art/Sheet.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/render/CairoContext.h"

namespace yard {
namespace {

// For sheets that do not set data-density.
constexpr float kDefaultDensity = 2;

[[noreturn]] void Fail(std::string_view symbol, std::string_view fault) {
  if (symbol.empty()) throw std::runtime_error(std::string(fault));
  throw std::runtime_error(fmt::format("symbol \"{}\": {}", symbol, fault));
}

[[noreturn]] void Fail(std::string_view symbol, GError* error) {
  // The message is copied first, because clearing the error frees it. A null error gets the
  // general text.
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  Fail(symbol, message);
}

pugi::xml_document Parse(const std::string& svg) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(svg.c_str());
  if (!result) {
    const auto line = std::count(svg.begin(), svg.begin() + result.offset, '\n') + 1;
    Fail("", fmt::format("line {}: {}", line, result.description()));
  }
  return document;
}

std::array<float, 4> FourNumbers(pugi::xml_node symbol, const char* attribute) {
  std::string text = symbol.attribute(attribute).value();
  // SVG separates numbers by commas or spaces, so "0,0 64 64" has to read like "0 0 64 64".
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  std::array<float, 4> numbers{};
  for (float& number : numbers) stream >> number;
  // A missing attribute yields empty text and so fails here too.
  if (!stream) {
    Fail(symbol.attribute("id").value(), fmt::format("{} needs four numbers", attribute));
  }
  return numbers;
}

Symbol ReadSymbol(pugi::xml_node node) {
  Symbol symbol{.id = node.attribute("id").value(), .tile = node.attribute("data-tile").as_bool()};
  if (symbol.id.empty()) Fail("", "a symbol has no id");

  const auto [x, y, width, height] = FourNumbers(node, "viewBox");
  // The attribute holds a corner and a size, the Rect two corners: "10 20 30 40" becomes (10, 20)
  // to (40, 60).
  symbol.viewBox = {{x, y}, {x + width, y + height}};
  if (symbol.viewBox.IsEmpty()) Fail(symbol.id, "its viewBox is empty");

  if (node.attribute("data-border")) {
    const auto [left, top, right, bottom] = FourNumbers(node, "data-border");
    symbol.border = {left, top, right, bottom};
    // With a width of 100, borders of 50 and 50 are rejected, while 50 and 49 leave a middle of 1.
    if (std::min({left, top, right, bottom}) < 0 || left + right >= width ||
        top + bottom >= height) {
      Fail(symbol.id, "its data-border leaves no middle");
    }
  }
  return symbol;
}

/// Rejects what the rasteriser would silently leave out, or draw with the machine's own fonts.
void CheckElements(const pugi::xml_document& sheet, const pugi::xml_document& shared) {
  const auto fail = [](pugi::xml_node node, const std::string& fault) {
    // Outside a symbol the query finds nothing, and the empty id makes Fail leave the name out.
    Fail(node.select_node("ancestor::symbol/@id").attribute().value(), fault);
  };
  if (const auto banned = sheet.select_node("//text | //feDropShadow").node()) {
    fail(banned, fmt::format("<{}> is not allowed", banned.name()));
  }

  std::vector<std::string> targets;
  // Ids of both documents count, since a sheet may use shared shapes. Targets are compared as
  // "#id", so a link into another file is rejected as well.
  for (const auto* document : {&sheet, &shared}) {
    for (const auto& id : document->select_nodes("//@id")) {
      targets.push_back(fmt::format("#{}", id.attribute().value()));
    }
  }
  for (const auto& link : sheet.select_nodes("//use/@href")) {
    const std::string target = link.attribute().value();
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
      fail(link.parent(), fmt::format("there is no {}", target));
    }
  }
}

}  // namespace

Sheet::Sheet(const std::string& svg, const std::string& shared) {
  const pugi::xml_document own = Parse(svg);
  // Empty text does not parse, so a bare root takes its place, in which the queries find nothing.
  const pugi::xml_document common = Parse(shared.empty() ? "<svg/>" : shared);
  CheckElements(own, common);

  density = own.document_element().attribute("data-density").as_float(kDefaultDensity);
  // Written as a negation, the test also turns away NaN.
  if (!(density > 0)) Fail("", "data-density must be above 0");
  for (const auto& found : own.select_nodes("//symbol")) {
    Symbol symbol = ReadSymbol(found.node());
    for (const Symbol& earlier : symbols) {
      // The id names the symbol's index file, so a second one would overwrite the first.
      if (earlier.id == symbol.id) Fail(symbol.id, "there are two of this name");
    }
    symbols.push_back(std::move(symbol));
  }

  // The sheet overrides what is shared: the last style wins, but the first of two equal ids.
  std::ostringstream stream;
  const auto copy = [&](const pugi::xml_document& document, const char* nodes) {
    for (const auto& found : document.select_nodes(nodes)) {
      found.node().print(stream, "", pugi::format_raw);
    }
  };
  copy(common, "/svg/style");
  copy(own, "/svg/*");
  copy(common, "/svg/*[not(self::style)]");
  definitions = stream.str();
}

// The viewport starts at 0 0 and ignores proportions, so the symbol fills the picture even when
// its sides were rounded: 10.4 by 5 units drawn at 10 by 5 pixels are squeezed slightly, with no
// empty strip. Sizes should be whole numbers, because the picture drops a fraction that the
// viewport would keep.
std::vector<Picture> Sheet::Render(const Symbol& symbol, const std::vector<Vec2>& sizes) const {
  // The symbol fills a viewport of its own size. Its clip is left to the picture's edge, which
  // unlike the rasteriser's own leaves the outermost pixels whole.
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
           viewBox="0 0 {0} {1}" preserveAspectRatio="none">
         <style>symbol[id="{3}"] {{ overflow: visible }}</style>
         <defs>{2}</defs><use href="#{3}" width="{0}" height="{1}"/></svg>)",
      symbol.viewBox.Width(), symbol.viewBox.Height(), definitions, symbol.id);
  // GLib wants this null before each call that may set it. It stays null until a failure, which
  // ends the method.
  GError* error = nullptr;
  // The SVG is parsed once for all sizes. The deleter releases the handle also when Fail throws.
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) Fail(symbol.id, error);

  std::vector<Picture> pictures;
  for (const Vec2 size : sizes) {
    Picture& picture = pictures.emplace_back(static_cast<int>(size.x), static_cast<int>(size.y));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    // The temporary from DrawOn lives until the whole condition is evaluated, so its context
    // outlasts the drawing.
    if (!rsvg_handle_render_document(handle.get(), DrawOn(picture).get(), &viewport, &error)) {
      Fail(symbol.id, error);
    }
  }
  return pictures;
}

}  // namespace yard
