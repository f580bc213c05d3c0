#include "engine/content/ComponentType.h"
#include "engine/scene/Object.h"

namespace yard {

/// Opens its portal where it first touches something, or where its flight ends.
class BulletPortal final : public Component {
 private:
  static constexpr int kFlightSteps = 70;

  void OnDisable() override { time = 0; }
  void OnContact(const Contact& /*contact*/) override { OpenPortal(); }

  void OnStep() override {
    if (++time >= kFlightSteps) OpenPortal();
  }

  void OpenPortal() {
    GetObject().SetActive(false);
    // Closing it first starts its lifetime afresh.
    portalTemplate->SetActive(false);
    portalTemplate->Teleport(GetObject().Position());
    portalTemplate->SetActive(true);
  }

  Handle<Object> portalTemplate;
  YARD_FIELDS(BulletPortal, Component, portalTemplate)

  int time = 0;
};

YARD_COMPONENT(BulletPortal)

}  // namespace yard
