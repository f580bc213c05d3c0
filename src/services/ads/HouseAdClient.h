#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/scene/Handle.h"
#include "services/ads/AdClient.h"

namespace yard {

class Mailbox;
class Object;
class World;

BOOST_DEFINE_ENUM_CLASS(AdStep, Load, Display)

/// Shows the game's own ads, the templates under Ads/. A full-screen one holds the game still from
/// the call that shows it until its closing is reported.
class HouseAdClient final : public AdClient {
 public:
  explicit HouseAdClient(World& world);

  void SetAccountKey(const std::string& key) override { hasAccount = !key.empty(); }
  /// Without an account key it never becomes ready.
  void Start(std::function<void()> onReady) override;
  void SetOption(const std::string& name, const std::string& value) override;
  void Subscribe(AdKind kind, Listener listener) override;

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerBackground(const std::string& unit, Color color) override;
  void SetBannerWidth(const std::string& unit, float width) override;
  void SetBannerShown(const std::string& unit, bool isShown) override;

  void Load(AdKind kind, const std::string& unit) override;
  bool IsReady(AdKind kind, const std::string& unit) const override;
  void Show(AdKind kind, const std::string& unit) override;

  /// Makes every such step fail from now on, or succeed again. An ad that is loaded stays so.
  void SetFailing(AdKind kind, AdStep step, bool isFailing) { failing[{kind, step}] = isFailing; }
  /// Tells the listeners, between frames.
  void Report(AdKind kind, AdEvent event, const std::string& unit);

 private:
  struct Banner {
    Color background = kClear;
    /// 0 for the template's own.
    float width = 0;
    Handle<Object> view;
  };

  Object& Open(AdKind kind);
  void OpenBanner(Banner& banner);
  void Finish(AdKind kind, const std::string& unit, bool isRewardEarned);
  void Tell(AdKind kind, AdEvent event, const std::string& unit);

  World& world;
  Mailbox& mailbox;
  bool hasAccount = false;
  std::map<std::string, std::string> options;
  std::map<AdKind, std::vector<Listener>> listeners;
  std::map<std::pair<AdKind, AdStep>, bool> failing;
  std::map<std::string, Banner> banners;
  std::set<std::pair<AdKind, std::string>> loaded;
  Handle<Object> fullScreenAd;
};

}  // namespace yard
