#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "playtest/gallery/Gallery.h"
#include "services/ads/Slideshow.h"

namespace yard {
namespace {

const Shot kAds("ads", "every kind of ad, with every tip", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  World& world = gallery.session.GetWorld();
  for (const std::string kind : {"Banner", "Interstitial", "Rewarded"}) {
    Object& ad = world.Instantiate(world.GetResources().Load<Template>("Ads/" + kind));
    Object& tips = gallery.session.Get(kind == "Banner" ? "BannerTips" : "Tips");
    for (size_t tip = 1; tip <= tips.Children().size(); ++tip) {
      gallery.Take(fmt::format("ad-{}-{}", kind, tip), 1.1);
      tips.Require<Slideshow>().ShowNext();
    }
    ad.Destroy();
    gallery.session.Frame();
  }
});

}  // namespace
}  // namespace yard
