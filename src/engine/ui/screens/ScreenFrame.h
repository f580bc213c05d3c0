#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/screens/Screen.h"

namespace yard {

class Template;
class WindowShade;

/// The templates of all screens. The name of each one's root object is its id.
struct ScreenSettings {
  static constexpr std::string_view kFolder = "settings";

  /// Of the frame's canvas.
  int sortOrder = 0;
  std::vector<const Template*> screens;
  /// If set, every template in this folder is a screen too.
  std::string folder;
};
BOOST_DESCRIBE_STRUCT(ScreenSettings, (), (sortOrder, screens, folder))

/// Holds every window and panel on one canvas, and shows and hides them by id. An unknown id
/// throws.
class ScreenFrame : public Component {
 public:
  /// Makes the canvas, and every screen on it, hidden.
  static ScreenFrame& Create(const ScreenSettings& settings, Object& parent);

  /// Opens a window or shows a panel.
  void Show(std::string_view id);
  /// Throws if the screen does not take this kind of record.
  template <class Record>
  void Show(std::string_view id, Record properties) {
    Screen& screen = Get(id);
    auto* holder = dynamic_cast<ScreenProperties<Record>*>(&screen);
    if (!holder) ThrowWrongProperties(id);
    holder->record.emplace(std::move(properties));
    Present(screen);
  }

  /// Without the screen's own close operation. Does nothing to one that is not shown.
  void Hide(std::string_view id) { Get(id).Hide(); }
  void CloseAllWindows() { HideAll(true); }
  void HideAllPanels() { HideAll(false); }

  /// None for an unknown id.
  Screen* Find(std::string_view id) const;
  Screen& Get(std::string_view id) const;
  bool IsShown(std::string_view id) const { return Get(id).IsShown(); }
  /// The foremost window that is shown, or none.
  Screen* TopWindow() const;

 private:
  struct Entry {
    Handle<Screen> screen;
    Handle<WindowShade> shade;  ///< Of a window.
    /// Orders the screens of one priority.
    uint64_t rank = 0;
  };

  void OnLateFrame() override;
  void Register(const Template& source);
  void Present(Screen& screen);
  void HideAll(bool windows);
  [[noreturn]] static void ThrowWrongProperties(std::string_view id);

  std::vector<Entry> entries;  ///< From the back to the front.
  uint64_t lastRank = 0;
};

}  // namespace yard
