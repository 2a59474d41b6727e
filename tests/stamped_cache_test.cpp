// The cache of decoded files: a file is decoded again only when it changed, and a budget keeps the
// files loaded last, so that switching between two large files never holds both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "files/stamped_cache.h"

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

// One load: the file, and whether it had to be read and decoded again.
struct Load {
  const char* file;
  bool decoded;
};

struct BudgetCase {
  const char* name;
  std::vector<std::pair<const char*, size_t>> files;  // name and size
  std::vector<Load> loads;
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

class StampedCacheBudget : public StampedCacheTest, public ::testing::WithParamInterface<BudgetCase> {};

// Under a budget of 1000 bytes.
TEST_P(StampedCacheBudget, KeepsTheFilesLoadedLast) {
  StampedCache<size_t> cache(1000);
  for (const auto& [name, size] : GetParam().files) write(name, size);
  int step = 0;
  for (const Load& load : GetParam().loads) EXPECT_EQ(decodedAgain(cache, load.file), load.decoded) << "load " << ++step << ", " << load.file;
}

INSTANTIATE_TEST_SUITE_P(
    Loads, StampedCacheBudget,
    ::testing::Values(
        // Two tracks and an effect: a track and the effect stay, never both tracks.
        BudgetCase{"TwoTracksAndAnEffect",
                   {{"menu", 600}, {"level", 600}, {"effect", 100}},
                   {{"menu", true},
                    {"effect", true},
                    {"menu", false},  // a restart after the effect
                    {"level", true},  // drops the effect, loaded longest ago, then the menu's track
                    {"level", false},
                    {"effect", true},
                    {"menu", true},  // drops the level's track
                    {"effect", false},
                    {"level", true}}},
        // A file larger than the budget is kept, alone.
        BudgetCase{"AFileLargerThanTheBudget",
                   {{"small", 100}, {"huge", 5000}},
                   {{"small", true}, {"huge", true}, {"huge", false}, {"small", true}, {"huge", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
