/*
 * Plays the game's own ad templates behind the AdClient interface, keeping a set of loaded units
 * in place of real downloads. Listeners are told only from mailbox deliveries, never inside the
 * call that caused the event. A full-screen ad goes from Load to Show, which opens the view and
 * holds time; closing it posts Finish, which destroys the view and releases time. CreateBanner has
 * to come before the background and width setters, whose at() throws for an unknown unit.
 */
#include "services/ads/HouseAdClient.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/graphics/ColorFill.h"
#include "engine/ui/layout/UiRect.h"
#include "services/Mailbox.h"
#include "services/ads/FullScreenAd.h"

namespace yard {

HouseAdClient::HouseAdClient(World& world) : world(world), mailbox(world.Use<Mailbox>()) {}

void HouseAdClient::Start(std::function<void()> onReady) {
  // The account is tested now, not on delivery, so SetAccountKey has to come before Start.
  if (hasAccount) mailbox.Post(std::move(onReady));
}

void HouseAdClient::SetOption(const std::string& name, const std::string& value) {
  options[name] = value;
}

void HouseAdClient::Subscribe(AdKind kind, Listener listener) {
  listeners[kind].push_back(std::move(listener));
}

void HouseAdClient::CreateBanner(const std::string& unit, BannerPosition /*position*/) {
  // Creating the same unit again keeps its background, width and view, though another load is
  // posted.
  banners.try_emplace(unit);
  Load(AdKind::Banner, unit);
}

void HouseAdClient::SetBannerBackground(const std::string& unit, Color color) {
  banners.at(unit).background = color;
}

void HouseAdClient::SetBannerWidth(const std::string& unit, float width) {
  banners.at(unit).width = width;
}

void HouseAdClient::SetBannerShown(const std::string& unit, bool isShown) {
  const auto found = banners.find(unit);
  if (found == banners.end()) return;
  Banner& banner = found->second;
  // The view is made at the first showing; later ones reuse it and skip these checks.
  if (isShown && !banner.view) {
    if (!IsReady(AdKind::Banner, unit) || failing[{AdKind::Banner, AdStep::Display}]) {
      return Report(AdKind::Banner, AdEvent::DisplayFailed, unit);
    }
    OpenBanner(banner);
  }
  if (banner.view) banner.view->SetActive(isShown);
}

// Background, width and the adaptive_banner option are read only here, so they have to be set
// before the first showing. Unless the option is "false", the width is ignored.
void HouseAdClient::OpenBanner(Banner& banner) {
  banner.view = Open(AdKind::Banner);
  auto& strip = *banner.view->GetInChildren<ColorFill>();
  strip.color = banner.background;
  const bool isAdaptive = options["adaptive_banner"] != "false";
  if (!isAdaptive && banner.width > 0) strip.GetObject().Require<UiRect>().size.x = banner.width;
}

void HouseAdClient::Load(AdKind kind, const std::string& unit) {
  mailbox.Post([=, this] {
    // Read on delivery, so a SetFailing made after Load but before the delivery still counts.
    if (failing[{kind, AdStep::Load}]) return Tell(kind, AdEvent::LoadFailed, unit);
    loaded.emplace(kind, unit);
    Tell(kind, AdEvent::Loaded, unit);
  });
}

bool HouseAdClient::IsReady(AdKind kind, const std::string& unit) const {
  return loaded.contains({kind, unit});
}

void HouseAdClient::Show(AdKind kind, const std::string& unit) {
  // Erased before the other checks, so a failed showing uses up the ad as well and the unit has to
  // be loaded again.
  const bool wasReady = loaded.erase({kind, unit}) > 0;
  if (!wasReady || fullScreenAd || failing[{kind, AdStep::Display}]) {
    return Report(kind, AdEvent::DisplayFailed, unit);
  }
  fullScreenAd = Open(kind);
  fullScreenAd->Require<FullScreenAd>().onClosed = [=, this](bool wasWatched) {
    // Posted, so that the view is not destroyed while its own button's listener is still running.
    mailbox.Post([=, this] { Finish(kind, unit, wasWatched && kind == AdKind::Rewarded); });
  };
  world.Time().isHeld = true;
  Report(kind, AdEvent::Displayed, unit);
}

void HouseAdClient::Finish(AdKind kind, const std::string& unit, bool isRewardEarned) {
  std::exchange(fullScreenAd, nullptr)->Destroy();
  world.Time().isHeld = false;
  // The reward comes now, so that the player sees it paid and no game time has passed before it.
  Tell(kind, AdEvent::Hidden, unit);
  if (isRewardEarned) Tell(kind, AdEvent::RewardReceived, unit);
}

Object& HouseAdClient::Open(AdKind kind) {
  const std::string path = fmt::format("Ads/{}", EnumName(kind));
  Object& view = world.Instantiate(world.GetResources().Load<Template>(path));
  view.KeepAcrossScenes();
  return view;
}

void HouseAdClient::Report(AdKind kind, AdEvent event, const std::string& unit) {
  mailbox.Post([=, this] { Tell(kind, event, unit); });
}

void HouseAdClient::Tell(AdKind kind, AdEvent event, const std::string& unit) {
  // Loops over a copy, because a listener that subscribes another would grow the list and could
  // invalidate the iteration.
  for (const Listener& listener : std::vector(listeners[kind])) listener(event, unit);
}

}  // namespace yard
