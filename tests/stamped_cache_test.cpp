// The cache of decoded files: a file is decoded again only when it changed, and a budget keeps the
// files loaded last, so that switching between two large files never holds both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/stamped_cache.h"

namespace skid {
namespace {

namespace fs = std::filesystem;

// A cache over files of a temporary folder whose decoder counts its calls: a load that decodes is a
// load that read the file.
class StampedCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skid-cache-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, size_t bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << std::string(bytes, 'x');
  }

  // Loads `name` and tells whether it had to be decoded.
  bool decodedAgain(StampedCache<size_t>& cache, const std::string& name) {
    const int before = decodes_;
    const auto value = cache.load((dir_ / name).string(), 1 << 20, [this](std::vector<uint8_t> bytes) {
      ++decodes_;
      return std::make_shared<const size_t>(bytes.size());
    });
    EXPECT_TRUE(value) << name;
    return decodes_ != before;
  }

  fs::path dir_;
  int decodes_ = 0;
};

TEST_F(StampedCacheTest, AnUnchangedFileIsDecodedOnceAndAChangedOneAgain) {
  StampedCache<size_t> cache;
  write("a", 10);
  EXPECT_TRUE(decodedAgain(cache, "a"));
  EXPECT_FALSE(decodedAgain(cache, "a"));
  write("a", 11);
  EXPECT_TRUE(decodedAgain(cache, "a"));
  EXPECT_FALSE(decodedAgain(cache, "a"));
}

// Two tracks of 600 bytes and an effect of 100 under a budget of 1000: a track and the effect stay,
// never both tracks.
TEST_F(StampedCacheTest, TheBudgetKeepsTheFilesLoadedLast) {
  StampedCache<size_t> cache(1000);
  write("menu", 600);
  write("level", 600);
  write("effect", 100);
  EXPECT_TRUE(decodedAgain(cache, "menu"));
  EXPECT_TRUE(decodedAgain(cache, "effect"));
  EXPECT_FALSE(decodedAgain(cache, "menu"));   // a restart after the effect
  EXPECT_TRUE(decodedAgain(cache, "level"));   // drops the effect, loaded longest ago, then the menu's
  EXPECT_FALSE(decodedAgain(cache, "level"));
  EXPECT_TRUE(decodedAgain(cache, "effect"));
  EXPECT_TRUE(decodedAgain(cache, "menu"));    // drops the level's track
  EXPECT_FALSE(decodedAgain(cache, "effect"));
  EXPECT_TRUE(decodedAgain(cache, "level"));
}

TEST_F(StampedCacheTest, AFileLargerThanTheBudgetIsKeptAlone) {
  StampedCache<size_t> cache(1000);
  write("small", 100);
  write("huge", 5000);
  EXPECT_TRUE(decodedAgain(cache, "small"));
  EXPECT_TRUE(decodedAgain(cache, "huge"));
  EXPECT_FALSE(decodedAgain(cache, "huge"));
  EXPECT_TRUE(decodedAgain(cache, "small"));
  EXPECT_TRUE(decodedAgain(cache, "huge"));
}

}  // namespace
}  // namespace skid
