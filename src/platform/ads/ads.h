#pragma once
// Advertising: banner and interstitial handles, served by an offline provider that shows our own
// house advertisements (a banner strip, a full-screen card with a close control) once a load has
// run for a short simulated time. Loads advance in real time, so pausing the game does not stall
// them. Scripts include banner_ad.h or interstitial_ad.h for the handles.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/font.h"
#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kilat {

class AdsService;
class BannerAd;
class Graphics;
class InterstitialAd;
class World;

/// The content request; the game sends only the empty default (no targeting or keywords).
struct AdRequest {};

enum class AdSize { Banner };
enum class AdPosition { BottomCenter, TopCenter };

/// The size of an ad in reference pixels (those of a 720-pixel-high output): 320×50 for a banner.
Vec2 ad_size(AdSize size);

namespace ads {
/// The advertising unit of the menu banner: the build setting KILAT_BANNER_UNIT.
std::string_view banner_unit();
/// The advertising unit of the game-over interstitial: the build setting KILAT_INTERSTITIAL_UNIT.
std::string_view interstitial_unit();
}  // namespace ads

/// What banners and interstitials share: a unit, a simulated load, and a destroy after which
/// every call on the handle does nothing. A handle may outlive its service; it then does nothing.
class HouseAd {
 public:
  HouseAd(const HouseAd&) = delete;
  HouseAd& operator=(const HouseAd&) = delete;
  virtual ~HouseAd() = default;

  /// Requests content, which arrives after AdsService::kLoadSeconds of real time. Ignored while a
  /// load runs, once loaded, and after destroy.
  void load(const AdRequest& request);
  [[nodiscard]] bool is_loaded() const { return loaded_; }
  [[nodiscard]] bool is_destroyed() const { return destroyed_; }
  [[nodiscard]] const std::string& unit() const { return unit_; }
  /// Takes the ad off the screen for good; every later call does nothing.
  void destroy();

 protected:
  HouseAd(AdsService& service, std::string_view unit, std::string_view kind);
  [[nodiscard]] AdsService* service() const { return service_; }
  [[nodiscard]] bool live() const { return service_ != nullptr && !destroyed_; }
  /// The content was used (an interstitial is shown once); a new load is needed.
  void consume() { loaded_ = false; }
  void log(std::string_view what) const;
  /// Called when the ad is destroyed, to take it off the screen.
  virtual void on_destroy() = 0;

 private:
  void advance(double real_seconds);

  AdsService* service_;
  std::string unit_;
  std::string kind_;
  bool loading_ = false;
  bool loaded_ = false;
  bool destroyed_ = false;
  double load_elapsed_ = 0;
  friend class AdsService;
};

/// A line of house-ad text, rendered again only when the output's scale changes.
class HouseAdText {
 public:
  HouseAdText(std::string text, int reference_size, FontStyle style = FontStyle::Bold)
      : text_(std::move(text)), reference_size_(reference_size), style_(style) {}
  /// Draws it centred in an output rectangle (x, y top-left) at `scale` output pixels per
  /// reference pixel.
  void draw_centered(Graphics& graphics, Rect box, float scale, Color color);

 private:
  std::string text_;
  int reference_size_;
  FontStyle style_;
  int pixel_size_ = 0;
  ImagePtr image_;
};

/// Outlines an output rectangle (x, y top-left) with a border of `thickness` pixels.
void draw_frame(Graphics& graphics, Rect box, float thickness, Color color);

class AdsService {
 public:
  /// Real seconds that a simulated load takes.
  static constexpr double kLoadSeconds = 0.8;

  explicit AdsService(World& world);
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;
  ~AdsService();

  /// A banner of that unit, size and position; hidden and not loaded at first.
  std::shared_ptr<BannerAd> create_banner(std::string_view unit, AdSize size, AdPosition position);
  /// An interstitial of that unit; not loaded at first.
  std::shared_ptr<InterstitialAd> create_interstitial(std::string_view unit);

  /// Advances simulated loads by real seconds. Enter or Space pressed in this frame closes the
  /// card on top, so that the keyboard has its close control too.
  void advance(float real_seconds);
  /// Draws the visible banners, then the shown interstitials, over everything else.
  void draw(Graphics& graphics);

  /// True while an interstitial covers the screen: it takes every press.
  [[nodiscard]] bool covers_screen() const;
  /// A press at an output position (of an output of width × height pixels) while an interstitial
  /// covers the screen: its close control closes the topmost one, anywhere else does nothing.
  void press(Vec2 position, int width, int height);
  /// The close control of an interstitial card: x, y top-left, in output pixels.
  static Rect close_control_rect(int width, int height);

  // --- used by the handles ---
  void add(BannerAd& banner) { banners_.push_back(&banner); }
  void add(InterstitialAd& interstitial) { interstitials_.push_back(&interstitial); }
  void remove(BannerAd& banner);
  void remove(InterstitialAd& interstitial);
  /// The next place in the order of interstitials on screen (a later one lies on top).
  std::uint64_t next_show_order() { return ++show_order_; }

 private:
  [[nodiscard]] InterstitialAd* topmost() const;

  World& world_;
  std::vector<BannerAd*> banners_;
  std::vector<InterstitialAd*> interstitials_;
  std::uint64_t show_order_ = 0;
};

}  // namespace kilat
