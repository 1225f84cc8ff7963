#pragma once
// Advertising (stub, to be replaced).
namespace kilat {

class World;

class AdsService {
 public:
  explicit AdsService(World& world);
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;
  ~AdsService();
  /// Advances simulated loads by real seconds.
  void advance(float real_seconds);
 private:
  World& world_;
};

}  // namespace kilat
