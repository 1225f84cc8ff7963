// Screenshots as PNG files: the pixels come back exactly, the file is compressed, and a path
// that cannot be written fails with a log line.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/png_file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

TEST(RenderPng, FileReadsBackToTheSamePixels) {
  testing::TempFolder folder("kilat-png-");
  // Every channel varies, alpha included, so a swapped or dropped channel shows.
  Image image(150, 120);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.set(x, y,
                {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                 static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
  const std::string path = folder.path() + "/shot.png";
  ASSERT_TRUE(write_png(image, path));
  const std::optional<Image> back = read_png(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width(), 150);
  EXPECT_EQ(back->height(), 120);
  EXPECT_TRUE(back->pixels() == image.pixels());
}

TEST(RenderPng, AScreenOfFewColoursIsSmall) {
  testing::TempFolder folder("kilat-png-");
  // A 720p frame of sky and ground: 3.7 MB of raw pixels.
  Image image(1280, 720);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x)
      image.set(x, y, y < 500 ? Rgba8{20, 24, 60, 255} : Rgba8{60, 40, 20, 255});
  const std::string path = folder.path() + "/flat.png";
  ASSERT_TRUE(write_png(image, path));
  EXPECT_LT(std::filesystem::file_size(path), 40'000u);
  const std::optional<Image> back = read_png(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->at(0, 499), (Rgba8{20, 24, 60, 255}));
  EXPECT_EQ(back->at(1279, 500), (Rgba8{60, 40, 20, 255}));
}

TEST(RenderPng, UnwritablePathsAndEmptyImagesFailWithALogLine) {
  testing::LogCapture log;
  Image image(2, 2);
  EXPECT_FALSE(write_png(image, "/nonexistent-folder-kilat/shot.png"));
  EXPECT_TRUE(log.contains("/nonexistent-folder-kilat/shot.png"));
  EXPECT_FALSE(write_png(Image{}, "/tmp/never-written.png"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
  EXPECT_FALSE(read_png("/nonexistent-folder-kilat/shot.png").has_value());
}

}  // namespace
}  // namespace kilat
