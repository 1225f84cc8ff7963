#include "platform/ui_system.h"
namespace kilat {
UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;
void UiSystem::dispatch_pointer() {}
void UiSystem::draw(Graphics&) {}
}  // namespace kilat
