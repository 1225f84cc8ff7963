/*
 * An advertising service whose advance() does nothing with the elapsed time.
 */
#include "platform/ads.h"
namespace kilat {
AdsService::AdsService(World& world) : world_(world) {}
AdsService::~AdsService() = default;
void AdsService::advance(float) {}
}  // namespace kilat
