/*
 * Keeps the state of one frame: the view, the stack of clips in pixels and the batch that gathers
 * shapes until it is flushed. BeginFrame resets all three, drawing adds to the batch, and EndFrame
 * or Capture hands over what is pending. The renderer's clip applies to whatever is flushed, so a
 * change of clip flushes first.
 */
#include "engine/render/Painter.h"

#include <stdexcept>
#include <string>

#include "engine/render/Batch.h"
#include "engine/render/TextureCache.h"

namespace yard {
namespace {

// SDL counts rows from the top: in a frame 600 high, a clip from y 100 to 250 starts at row 350
// and is 150 high. Both edges are rounded, not the size, so clips that share an edge still meet.
void ApplyClip(SDL_Renderer* renderer, const Rect& clip, float frameHeight) {
  const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
  const int left = whole(clip.min.x);
  const int top = whole(frameHeight - clip.max.y);
  const SDL_Rect rect{left, top, whole(clip.max.x) - left, whole(frameHeight - clip.min.y) - top};
  SDL_RenderSetClipRect(renderer, &rect);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer(renderer),
      textures(std::make_unique<TextureCache>(renderer)),
      batch(std::make_unique<Batch>(renderer)),
      clips(1) {}

Painter::~Painter() = default;

void Painter::BeginFrame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  frameSize = {static_cast<float>(width), static_cast<float>(height)};
  view = {};
  clips.assign(1, {{}, frameSize});
  batch->Begin(frameSize.y);
  textures->NextFrame(frameSize);

  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
}

void Painter::EndFrame() { batch->Flush(); }

Picture Painter::Capture() {
  batch->Flush();
  Picture picture(static_cast<int>(frameSize.x), static_cast<int>(frameSize.y));
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.Pixels().data(),
                           picture.Width() * 4) != 0) {
    throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
  }
  for (uint32_t& pixel : picture.Pixels()) pixel |= 0xff000000;
  return picture;
}

// Moves first, then scales: 10 units shown from x = 5 in a frame 800 wide get the scale 80, so 5
// lands on 0 and 15 on 800.
void Painter::SetView(const Rect& shown) {
  view = Affine::Scaling({frameSize.x / shown.Width(), frameSize.y / shown.Height()}) *
         Affine::From(-shown.min);
}

Rect Painter::Visible() const { return view.Inverse().Around(clips.back()); }

void Painter::PushClip(const Rect& area) {
  batch->Flush();
  const Rect clip = clips.back().Intersection(view.Around(area));
  clips.push_back(clip.IsEmpty() ? Rect{} : clip);
  ApplyClip(renderer, clips.back(), frameSize.y);
}

void Painter::PopClip() {
  batch->Flush();
  // The whole frame stays at the bottom of the stack, so clips.back() is valid after a pop too
  // many.
  if (clips.size() > 1) clips.pop_back();
  ApplyClip(renderer, clips.back(), frameSize.y);
}

size_t Painter::TextureBytes() const { return textures->Bytes(); }

bool Painter::IsInSight(const Affine& toPixels, const Rect& area) const {
  const Rect seen = toPixels.Around(area).Intersection(clips.back());
  // Written so that a position that is not a number is out of sight.
  return !area.IsEmpty() && seen.Width() > 0 && seen.Height() > 0 && toPixels.Determinant() != 0;
}

}  // namespace yard
