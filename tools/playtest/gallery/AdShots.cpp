/*
 * Puts up each kind of ad in turn over the home screen and pictures its tips one by one. TakeTips
 * steps the ad's slideshow along until a slide comes round again, and the banner goes through it
 * twice, once for each setting of the controls.
 */
#include "core/DataSceneManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "playtest/gallery/Gallery.h"
#include "services/ads/Slideshow.h"

namespace yard {
namespace {

/// Each tip that the slideshow has for the controls in use, once.
void TakeTips(Gallery& gallery, Object& tips, std::string_view name) {
  std::set<const Object*> seen;
  for (size_t tip = 1; tip <= tips.Children().size(); ++tip) {
    const auto& slides = tips.Children();
    const auto shown = std::ranges::find_if(slides, &Object::IsSwitchedOn);
    // Ends the loop early when the controls in use have fewer tips than there are slides, or none
    // switched on.
    if (shown == slides.end() || !seen.insert(*shown).second) return;
    gallery.Take(fmt::format("{}-{}", name, tip), 1.1);
    tips.Require<Slideshow>().ShowNext();
  }
}

const Shot kAds("ads", "every kind of ad, with every tip", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  World& world = gallery.session.GetWorld();
  for (const std::string kind : {"Banner", "Interstitial", "Rewarded"}) {
    Object& ad = world.Instantiate(world.GetResources().Load<Template>("Ads/" + kind));
    Object& tips = gallery.session.Get(kind == "Banner" ? "BannerTips" : "Tips");
    TakeTips(gallery, tips, "ad-" + kind);
    if (kind == "Banner") {
      DataSceneManager::Instance().settingHandPlay = SettingHandPlay::TwoHand;
      // Moves on from the slide left by the one-hand round, so the next pass starts on one chosen
      // under the new setting.
      tips.Require<Slideshow>().ShowNext();
      TakeTips(gallery, tips, "ad-Banner-two-hands");
      DataSceneManager::Instance().settingHandPlay = SettingHandPlay::OneHand;
    }
    ad.Destroy();
    gallery.session.Frame();
  }
});

}  // namespace
}  // namespace yard
