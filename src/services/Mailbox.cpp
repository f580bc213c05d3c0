/*
 * Empties the list before running it, so deliveries posted meanwhile wait for the next OnInput; a
 * std::exception ends only its own delivery.
 */
#include "services/Mailbox.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace yard {

void Mailbox::OnInput() {
  for (const Delivery& delivery : std::exchange(waiting, {})) {
    try {
      delivery();
    } catch (const std::exception& error) {
      LogError("{}", error.what());
    }
  }
}

}  // namespace yard
