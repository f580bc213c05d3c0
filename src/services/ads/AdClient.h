#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Describe.h"

namespace yard {

BOOST_DEFINE_ENUM_CLASS(AdKind, Banner, Interstitial, Rewarded)

enum class AdEvent {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Clicked,
  Hidden,
  RevenuePaid,
  RewardReceived,
  Expanded,
  Collapsed,
};

enum class BannerPosition { BottomCentre };

/// Loads and shows ads, each named by its ad unit. What it reports arrives between frames.
class AdClient {
 public:
  using Listener = std::function<void(AdEvent event, const std::string& unit)>;

  virtual ~AdClient() = default;

  virtual void SetAccountKey(const std::string& key) = 0;
  virtual void Start(std::function<void()> onReady) = 0;
  virtual void SetOption(const std::string& name, const std::string& value) = 0;
  virtual void Subscribe(AdKind kind, Listener listener) = 0;

  /// The banner starts hidden.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerBackground(const std::string& unit, Color color) = 0;
  virtual void SetBannerWidth(const std::string& unit, float width) = 0;
  virtual void SetBannerShown(const std::string& unit, bool isShown) = 0;

  // For the two full-screen kinds. Showing an ad uses it up.
  virtual void Load(AdKind kind, const std::string& unit) = 0;
  virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
  virtual void Show(AdKind kind, const std::string& unit) = 0;
};

}  // namespace yard
