#pragma once

#include <cairo.h>

#include <memory>

#include "engine/render/Picture.h"

namespace yard {

using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A Cairo context on the picture's own pixels. The picture must outlive it.
CairoContext DrawOn(Picture& picture);

}  // namespace yard
