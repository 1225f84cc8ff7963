#include <gtest/gtest.h>

#include "platform/script.h"

namespace kilat {
namespace {

TEST(Lifecycle, Placeholder) {}

}  // namespace
}  // namespace kilat
