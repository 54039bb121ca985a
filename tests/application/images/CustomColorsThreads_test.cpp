// Custom colour numbers handed out from several threads at once: every colour is numbered
// exactly once, the numbers stay dense, and a lookup never sees a half-recorded colour.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <thread>
#include <vector>

#include "halvex/application/images/CustomColors.h"

namespace {

using Halvex::Application::CustomColors;
using Halvex::Tools::Color;

constexpr uint32_t distinctColors = 3000;
constexpr int writerThreads = 6;
constexpr int readerThreads = 3;

// Never opaque red, so a reader can tell a real entry from the invalid answer.
Color Nth(uint32_t n) { return Color::FromArgb(0x80000000u | n); }

TEST(CustomColorsThreads, ConcurrentNumberingIsConsistent) {
  // Each writer walks all colours from its own starting point, so every colour is raced for.
  std::vector<std::vector<int16_t>> seen(writerThreads, std::vector<int16_t>(distinctColors));
  std::atomic<bool> writersDone{false};
  std::atomic<int> readerFaults{0};

  std::vector<std::thread> readers;
  for (int r = 0; r < readerThreads; ++r) {
    readers.emplace_back([&] {
      int32_t highestSeen = CustomColors::FirstIndex - 1;
      while (!writersDone.load()) {
        for (int32_t index = CustomColors::FirstIndex; index < CustomColors::FirstIndex + static_cast<int32_t>(distinctColors); ++index) {
          if (!CustomColors::IsEnableIndex(index)) {
            // Numbers are handed out densely and never taken back.
            if (index <= highestSeen) readerFaults.fetch_add(1);
            break;
          }
          highestSeen = std::max(highestSeen, index);
          const Color color = CustomColors::Color(index);
          if (color == CustomColors::InvalidColor || (color.Argb & 0xFF000000u) != 0x80000000u) readerFaults.fetch_add(1);
        }
      }
    });
  }

  std::vector<std::thread> writers;
  for (int w = 0; w < writerThreads; ++w) {
    writers.emplace_back([&, w] {
      const uint32_t start = static_cast<uint32_t>(w) * (distinctColors / writerThreads);
      for (uint32_t k = 0; k < distinctColors; ++k) {
        const uint32_t n = (start + k) % distinctColors;
        seen[static_cast<size_t>(w)][n] = CustomColors::GetPenColor(Nth(n));
      }
    });
  }
  for (auto& t : writers) t.join();
  writersDone.store(true);
  for (auto& t : readers) t.join();

  EXPECT_EQ(readerFaults.load(), 0);
  std::map<int16_t, uint32_t> owner;
  for (uint32_t n = 0; n < distinctColors; ++n) {
    const int16_t number = seen[0][n];
    for (int w = 1; w < writerThreads; ++w) ASSERT_EQ(seen[static_cast<size_t>(w)][n], number) << "colour " << n;
    ASSERT_TRUE(owner.emplace(number, n).second) << "number " << number << " given twice";
    EXPECT_EQ(CustomColors::Color(number), Nth(n));
  }
  EXPECT_EQ(owner.begin()->first, CustomColors::FirstIndex);
  EXPECT_EQ(owner.rbegin()->first, CustomColors::FirstIndex + static_cast<int32_t>(distinctColors) - 1);
  EXPECT_FALSE(CustomColors::IsEnableIndex(CustomColors::FirstIndex + static_cast<int32_t>(distinctColors)));
}

}  // namespace
