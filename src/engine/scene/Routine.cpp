#include "engine/scene/Routine.h"

#include <memory_resource>

namespace yard {
namespace {

std::pmr::memory_resource& Frames() {
#ifdef __SANITIZE_ADDRESS__
  // A pool would hide the use of a frame that has gone.
  return *std::pmr::new_delete_resource();
#else
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return Frames().allocate(size); }

void Routine::promise_type::operator delete(void* memory, size_t size) {
  Frames().deallocate(memory, size);
}

}  // namespace yard
