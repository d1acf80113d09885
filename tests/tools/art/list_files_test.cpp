// The add-on list files name resources of their library, under display names that the
// look-up (the first line ending with the display name) finds unambiguously.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/tools/art/art_fixture.h"

namespace quillon::art {
namespace {

struct ListCase {
  const char* listFile;
  const char* library;
};

class ListFile : public testing::TestWithParam<ListCase> {};

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  return lines;
}

TEST_P(ListFile, NamesResourcesOfItsLibrary) {
  const QStringList lines = ReadLines(LibraryPath(GetParam().listFile));
  ASSERT_FALSE(lines.isEmpty()) << GetParam().listFile;
  QStringList resources;
  for (const auto& row : TheManifest().RowsOf(GetParam().library)) resources << row.name;
  for (const QString& line : lines) {
    ASSERT_GT(line.indexOf('='), 0) << line.toStdString();
    EXPECT_FALSE(line.endsWith('\r')) << "line ends break the display-name look-up";
    EXPECT_TRUE(resources.contains(line.section('=', 0, 0))) << line.toStdString();
    EXPECT_FALSE(line.section('=', 1).trimmed().isEmpty()) << line.toStdString();
  }
}

TEST_P(ListFile, EveryDisplayNameFindsItsOwnLine) {
  const QStringList lines = ReadLines(LibraryPath(GetParam().listFile));
  for (const QString& line : lines) {
    const QString display = line.section('=', 1);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [&](const QString& l) { return l.endsWith(display); });
    EXPECT_EQ(*first, line) << "\"" << display.toStdString() << "\" finds another line first";
  }
}

INSTANTIATE_TEST_SUITE_P(AddOns, ListFile,
                         testing::Values(ListCase{"plus/c01.dat", "plus/c01.rgf"},
                                         ListCase{"plus/d01.dat", "plus/d01.rgf"},
                                         ListCase{"plus/b01.dat", "plus/b01.rgf"}),
                         [](const testing::TestParamInfo<ListCase>& param) {
                           return QFileInfo(param.param.listFile).completeBaseName().toStdString();
                         });

}  // namespace
}  // namespace quillon::art
