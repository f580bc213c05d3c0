/*
 * Works an interface by handing made-up SDL events to the input, and reads back where objects lie.
 * The methods for single events run no frame, so several can fall into the same one. The gestures
 * are put together from them and run the frames that let the world react. Points are turned from
 * the interface's space into the window's on the way in, and rectangles are turned back on the way
 * out.
 */
#include "support/InterfaceTest.h"

namespace yard {
namespace {

// The interface has its origin in the middle and y going up, the window at the top left and y
// going down. A point 100 above the origin thus lands at half the height minus 100.
Vec2 ToWindow(Vec2 point) { return Interface::kReferenceSize / 2 + point * Vec2{1, -1}; }

}  // namespace

Object& InterfaceTest::BuildCanvas(std::string_view children) {
  // `children` is pasted in as the members of a JSON object, so it needs no braces of its own. The
  // doubled braces are how fmt writes single ones.
  Object& canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": {{ {} }} }})", children));
  Steps(1);
  return canvas;
}

void InterfaceTest::Mouse(SDL_EventType type, Vec2 point, uint32_t device) {
  SDL_Event event{};
  // Motion and button events are separate structs that share these field names, so a generic
  // lambda can fill either.
  const auto fill = [&](auto& details) {
    details.which = device;
    details.x = static_cast<int>(std::lround(ToWindow(point).x));
    details.y = static_cast<int>(std::lround(ToWindow(point).y));
  };
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    fill(event.motion);
  } else {
    fill(event.button);
    event.button.button = SDL_BUTTON_LEFT;
  }
  input.Receive(event);
}

void InterfaceTest::Finger(SDL_EventType type, int finger, Vec2 point) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  // SDL gives touches as fractions of the window, not pixels: the middle is 0.5 both ways.
  event.tfinger.x = ToWindow(point).x / Interface::kReferenceSize.x;
  event.tfinger.y = ToWindow(point).y / Interface::kReferenceSize.y;
  input.Receive(event);
}

void InterfaceTest::KeyEvent(SDL_EventType type, SDL_Scancode key, bool isRepeat) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = key;
  event.key.repeat = isRepeat;
  input.Receive(event);
}

void InterfaceTest::LoseFocus() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.Receive(event);
}

void InterfaceTest::Tap(Vec2 point) {
  // Both events come before the one frame, so the press and the release are seen together.
  Mouse(SDL_MOUSEBUTTONDOWN, point);
  Mouse(SDL_MOUSEBUTTONUP, point);
  Steps(1);
}

void InterfaceTest::TapKey(SDL_Scancode key) {
  KeyEvent(SDL_KEYDOWN, key);
  KeyEvent(SDL_KEYUP, key);
  Steps(1);
}

void InterfaceTest::Wheel(Vec2 point, int notchesDown) {
  // The wheel event below is given no position, so the pointer has to be moved there first.
  Mouse(SDL_MOUSEMOTION, point);
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  // SDL counts scrolling up as positive.
  event.wheel.y = -notchesDown;
  input.Receive(event);
  Steps(1);
}

// Four frames from x 0 to x 100 move the pointer to 25, 50, 75 and 100, one step a frame. The last
// move always lands on `to`, so the release there adds no movement.
void InterfaceTest::Drag(Vec2 from, Vec2 to, int frames, int restFrames) {
  Mouse(SDL_MOUSEBUTTONDOWN, from);
  for (int i = 1; i <= frames; ++i) {
    Mouse(SDL_MOUSEMOTION, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Steps(1);
  }
  Steps(restFrames);
  Mouse(SDL_MOUSEBUTTONUP, to);
  Steps(1);
}

Rect InterfaceTest::RectOf(const Object& object) const {
  const Rect inWindow = interface.WindowRect(object);
  const Vec2 corner = interface.FromWindow(inWindow.min);
  // The flip of y swaps which corner is the lower one, so the rectangle starts as a point at one
  // corner and grows to take in the other.
  return Rect{corner, corner}.Including(interface.FromWindow(inWindow.max));
}

testing::Matcher<Rect> IsRect(float left, float bottom, float right, float top) {
  const auto near = [](float x, float y) {
    return testing::FieldsAre(testing::FloatNear(x, 0.1f), testing::FloatNear(y, 0.1f));
  };
  return testing::FieldsAre(near(left, bottom), near(right, top));
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("[{}, {}, {}, {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace yard
