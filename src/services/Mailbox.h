#pragma once

#include <functional>
#include <vector>

#include "engine/scene/System.h"

namespace yard {

/// Carries the clients' answers to the start of a frame, so that none arrives inside the call that
/// caused it.
class Mailbox final : public System {
 public:
  using Delivery = std::function<void()>;

  void Post(Delivery delivery) { waiting.push_back(std::move(delivery)); }

 private:
  void OnInput() override;

  std::vector<Delivery> waiting;
};

}  // namespace yard
