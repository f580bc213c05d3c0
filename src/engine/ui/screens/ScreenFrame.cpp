/*
 * Builds a canvas of hidden screens, keeps them in drawing order and finds them by their object's
 * name. Both ways to show one look it up, clear or fill its record, and end in Present, which
 * reorders the entries and sibling indices before the screen itself opens. A window also has a
 * shade, whose handle in the entry is what tells windows from panels here.
 */
#include "engine/ui/screens/ScreenFrame.h"

#include <tuple>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/screens/WindowShade.h"

namespace yard {

ScreenFrame& ScreenFrame::Create(const ScreenSettings& settings, Object& parent) {
  Object& object = parent.GetWorld().CreateObject("Screens", &parent);
  object.Add<Canvas>().sortOrder = settings.sortOrder;
  auto& frame = object.Add<ScreenFrame>();
  for (const Template* source : settings.screens) frame.Register(*source);
  if (settings.folder.empty()) return frame;

  Resources& resources = parent.GetWorld().GetResources();
  for (const auto& name :
       resources.List(fmt::format("{}/{}", Template::kFolder, settings.folder))) {
    frame.Register(resources.Load<Template>(fmt::format("{}/{}", settings.folder, name)));
  }
  return frame;
}

void ScreenFrame::Show(std::string_view id) {
  Screen& screen = Get(id);
  // Drops the record of an earlier showing, so that this one cannot read stale properties.
  screen.ResetProperties();
  Present(screen);
}

Screen* ScreenFrame::Find(std::string_view id) const {
  for (const Entry& entry : entries) {
    if (entry.screen->GetObject().name == id) return entry.screen.Get();
  }
  return nullptr;
}

Screen& ScreenFrame::Get(std::string_view id) const {
  if (Screen* screen = Find(id)) return *screen;
  throw ContentError("there is no screen \"{}\"", id);
}

Screen* ScreenFrame::TopWindow() const {
  // Entries run from back to front, so the search from the end meets the foremost window first.
  const auto top = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& entry) {
    return entry.shade && entry.screen->IsShown();
  });
  return top == entries.rend() ? nullptr : top->screen.Get();
}

void ScreenFrame::OnLateFrame() {
  const Screen* top = TopWindow();
  for (const Entry& entry : entries) {
    if (entry.shade) entry.shade->isForemost = entry.screen == top;
  }
}

void ScreenFrame::Register(const Template& source) {
  // Switched off during instantiation, so a screen first becomes active when it is shown.
  Object& object =
      GetWorld().Instantiate(source, &GetObject(), [](Object& made) { made.SetActive(false); });
  Entry& entry = entries.emplace_back(Entry{object.Require<Screen>(), nullptr, ++lastRank});
  // Get returns the first entry of that name. With the new entry already at the back, any other
  // result means that the id was taken.
  if (entry.screen != &Get(object.name)) throw ContentError("two screens \"{}\"", object.name);

  if (auto* window = object.Get<WindowScreen>()) {
    Object& behind = GetWorld().CreateObject(object.name + "Shade", &GetObject());
    behind.SetActive(false);
    entry.shade = behind.Add<WindowShade>();
    entry.shade->window = window;
  }
}

void ScreenFrame::Present(Screen& screen) {
  for (Entry& entry : entries) {
    // Panels keep the rank of their registration; only a window moves to the front of its
    // priority.
    if (entry.screen != &screen || !entry.shade) continue;
    entry.rank = ++lastRank;
    // Nothing here switches the shade off again: it does so itself once it has faded and its
    // window is hidden.
    entry.shade->GetObject().SetActive(true);
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tuple(a.screen->priority, a.rank) < std::tuple(b.screen->priority, b.rank);
  });
  int index = 0;
  for (const Entry& entry : entries) {
    // Each shade goes directly before its window: a panel, then a window, get 0 for the panel, 1
    // for the shade and 2 for the window.
    if (entry.shade) entry.shade->GetObject().SetSiblingIndex(index++);
    entry.screen->GetObject().SetSiblingIndex(index++);
  }
  // Comes last because it runs the OnOpen hook, which may show another screen and sort the entries
  // again.
  screen.Show();
}

void ScreenFrame::HideAll(bool windows) {
  // A copy, since a screen that goes may show another.
  for (const Entry& entry : std::vector(entries)) {
    if (static_cast<bool>(entry.shade) == windows) entry.screen->Hide();
  }
}

void ScreenFrame::ThrowWrongProperties(std::string_view id) {
  throw std::logic_error(fmt::format("the screen \"{}\" does not take these properties", id));
}

}  // namespace yard
