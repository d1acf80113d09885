#include <gtest/gtest.h>

#include "core/parameter_block.h"
#include "core/parameter_positions.h"

namespace quillon {
namespace {

TEST(ParameterBlock, FreshBlockHoldsOnlyTheConfigurationFileName) {
  ParameterBlock block;
  EXPECT_EQ(block.ReadParameter(1, 20), "Cfg.dat");
  for (int position = 21; position < 1000; position += 7) {
    EXPECT_EQ(block.ReadParameter(position, 5), "") << position;
  }
}

TEST(ParameterBlock, FieldsAreLeftAlignedAndBlankPadded) {
  ParameterBlock block;
  block.WriteParameter(66, 1, "Y");
  EXPECT_EQ(block.ReadParameter(66, 1), "Y");
  EXPECT_EQ(block.ReadParameter(65, 3), " Y");  // the leading blank stays
  block.WriteParameter(153, 15, "  abc");
  EXPECT_EQ(block.ReadParameter(153, 15), "abc");
  block.WriteParameter(70, 2, "  abc");
  EXPECT_EQ(block.ReadParameter(70, 2), "ab");
  EXPECT_EQ(block.ReadParameter(72, 1), "");  // the neighbours are kept
  EXPECT_EQ(block.ReadParameter(66, 1), "Y");
}

TEST(ParameterBlock, EachBlockIsAddressedOnItsOwn) {
  ParameterBlock block;
  block.WriteParameter(249, 1, "a");
  block.WriteParameter(251, 1, "b");
  block.WriteParameter(499, 1, "c");
  block.WriteParameter(501, 1, "d");
  EXPECT_EQ(block.ReadParameter(249, 1), "a");
  EXPECT_EQ(block.ReadParameter(251, 1), "b");
  EXPECT_EQ(block.ReadParameter(499, 1), "c");
  EXPECT_EQ(block.ReadParameter(501, 1), "d");
  EXPECT_EQ(block.ReadParameter(1, 1), "C");
}

TEST(ParameterBlock, LongFieldsLengthenTheBlockAndOutOfRangeIsIgnored) {
  ParameterBlock block;
  const std::string path(200, 'p');
  block.WriteParameter(pos::FileToDeleteAtEnd.position, pos::FileToDeleteAtEnd.width, path);
  EXPECT_EQ(block.ReadParameter(701, 200), path);
  block.WriteParameter(1000, 3, "xyz");
  EXPECT_EQ(block.ReadParameter(1000, 3), "");
  block.WriteParameter(250, 1, "z");  // character 0 of a block does not exist
  EXPECT_EQ(block.ReadParameter(250, 1), "");
  EXPECT_EQ(block.ReadParameter(249, 2), "");
}

}  // namespace
}  // namespace quillon
