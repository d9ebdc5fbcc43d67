/*
 * Checks that text written through the sink in pieces of very different sizes reaches the file
 * whole and in order.
 */
#include "shell/atomic_file_text_sink.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace kemx {
namespace {

// Pieces smaller and larger than the gathered 64 KB, in the order written.
TEST(AtomicFileTextSinkTest, TheFileGetsEveryPieceInOrder) {
  const test::TempDir dir;
  std::optional<AtomicFileWriter> file = AtomicFileWriter::Create(dir.Path() / "TABLE.TXT");
  ASSERT_TRUE(file);
  AtomicFileTextSink sink(*file);
  std::string expected;
  // "b" and the 65535 bytes after it make exactly 65536; the two pieces of 40000 together exceed
  // that.
  const std::string pieces[] = {"head\r\n", std::string(70000, 'a'), "b", std::string(65535, 'c'),
                                std::string(40000, 'd'), std::string(40000, 'e'), "tail\r\n"};
  for (const std::string& piece : pieces) {
    ASSERT_TRUE(sink.Write(piece));
    expected += piece;
  }
  // Flush hands over what the sink still gathers, so it must come before Commit puts the file in
  // place.
  ASSERT_TRUE(sink.Flush());
  ASSERT_TRUE(file->Commit());
  EXPECT_EQ(test::ReadFileText(dir.Path() / "TABLE.TXT"), expected);
}

}  // namespace
}  // namespace kemx
