// The stream over an exclusively created file: buffered reads and writes that stay
// consistent across seeks and direction changes, and data visible to other readers.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "halvex/application/files/TemporaryStream.h"
#include "support/TempDir.h"

namespace Halvex::Application {
namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;

class TemporaryStreamTest : public ::testing::Test {
 protected:
  // The stream takes over a file that is newly created for each test, so it starts empty at
  // position 0.
  TemporaryStreamTest() : stream(OS::CreateFileExclusive(dir.Path() + "stream.dat")) {}
  // Must stay declared before the stream: the stream's path is built from it, and members are
  // destroyed in reverse order, so the file is let go before its folder.
  TempDir dir;
  TemporaryStream stream;
};

// Steps of 7 through 26 letters give a, h, o, v, c and repeat after 26 bytes, so most misplaced
// blocks show up in a comparison.
std::string Pattern(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
  return text;
}

TEST_F(TemporaryStreamTest, DataLargerThanTheBufferRoundTrips) {
  // An odd size is no multiple of a power-of-two buffer, so the last block is a partial one.
  const std::string data = Pattern(100'003);
  stream.write(data.data(), static_cast<std::streamsize>(data.size()));
  ASSERT_TRUE(stream.good());
  stream.seekg(0);
  std::string back(data.size(), '\0');
  stream.read(back.data(), static_cast<std::streamsize>(back.size()));
  EXPECT_EQ(stream.gcount(), static_cast<std::streamsize>(data.size()));
  EXPECT_EQ(back, data);
  // Nothing may follow the data, such as bytes written twice when the stream changed direction.
  EXPECT_EQ(stream.peek(), std::char_traits<char>::eof());
}

TEST_F(TemporaryStreamTest, WritesAfterAPartialReadLandAtTheReadPosition) {
  stream << "0123456789";
  stream.seekg(0);
  char first[3] = {};
  stream.read(first, 3);
  ASSERT_EQ(std::string(first, 3), "012");
  // The buffer read ahead; a write must still go to position 3, not after the read-ahead.
  stream.seekp(stream.tellg());
  stream << "abc";
  // Three bytes read and three written put the position at 6; the four digits behind it must
  // survive.
  EXPECT_EQ(stream.tellp(), std::streampos(6));
  stream.flush();
  EXPECT_EQ(ReadFile(stream.Name()), "012abc6789");
  stream.seekg(0);
  std::string all;
  stream >> all;
  EXPECT_EQ(all, "012abc6789");
}

// The second reader opens the file by name and sees what has reached the system, not what still
// sits in the stream's buffer.
TEST_F(TemporaryStreamTest, FlushedDataIsVisibleToOtherReaders) {
  stream << "shared";
  stream.flush();
  std::ifstream other(stream.Name());
  std::string text;
  other >> text;
  EXPECT_EQ(text, "shared");
}

TEST_F(TemporaryStreamTest, SeekFromTheEndAndTellAgree) {
  stream << "abcdef";
  stream.seekg(-2, std::ios_base::end);
  // Six bytes less two is position 4, where the "e" stands.
  EXPECT_EQ(stream.tellg(), std::streampos(4));
  EXPECT_EQ(stream.get(), 'e');
  stream.seekp(0, std::ios_base::end);
  stream << "g";
  stream.seekg(0);
  std::string text;
  stream >> text;
  EXPECT_EQ(text, "abcdefg");
}

TEST_F(TemporaryStreamTest, CloseWritesPendingDataAndKeepsTheFile) {
  const std::string name = stream.Name();
  EXPECT_EQ(name, dir.Path() + "stream.dat");
  // Left unflushed on purpose, so that Close has to write it.
  stream << "pending";
  stream.Close();
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_EQ(ReadFile(name), "pending");
  stream.Close();  // harmless
  // Inserting after Close must set the fail state and leave the file as it was.
  stream << "more";
  EXPECT_TRUE(stream.fail()) << "a closed stream takes no more data";
  EXPECT_EQ(ReadFile(name), "pending");
}

}  // namespace
}  // namespace Halvex::Application
