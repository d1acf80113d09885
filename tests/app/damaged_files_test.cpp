// The real program started with one damaged file of each kind: beside the program (the
// resource libraries, the catalogue) or in the data folder (the settings). It says what is
// wrong, or falls back as it would for a missing file, and never crashes, hangs or shows an
// empty table.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "program_under_xvfb.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

class DamagedFiles : public EndToEnd {
 protected:
  // A copy of the program and the files it reads beside itself, in a folder of its own.
  void CopyProgram() {
    copy_ = std::make_unique<QTemporaryDir>();
    const QDir built(QFileInfo(QUILLON_EXECUTABLE).absolutePath());
    const QStringList files = {"quillon", "GAMES.DAT", "SOL.RGF", "solp.dat", "credits.tsv"};
    for (const QString& name : files) {
      if (built.exists(name))
        ASSERT_TRUE(QFile::copy(built.filePath(name), copy_->filePath(name))) << name.toStdString();
    }
    for (const QString& folder :
         {QStringLiteral("plus"), QStringLiteral("help"), QStringLiteral("backs")}) {
      QDir(copy_->path()).mkpath(folder);
      for (const QString& name : QDir(built.filePath(folder)).entryList(QDir::Files)) {
        ASSERT_TRUE(
            QFile::copy(built.filePath(folder + "/" + name), copy_->filePath(folder + "/" + name)));
      }
    }
    QFile::setPermissions(copy_->filePath("quillon"), QFile::permissions(QUILLON_EXECUTABLE));
    executable_ = copy_->filePath("quillon");
  }
  // Leaves a library's size and header as they are but points its root at children far beyond
  // the file, as a damaged copy could: Qt itself checks only the header.
  static void DamageTree(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(12);
    ASSERT_EQ(header.left(4), QByteArray("qres"));
    std::uint32_t tree = 0;
    for (int i = 8; i < 12; ++i) tree = tree << 8 | static_cast<unsigned char>(header[i]);
    file.seek(tree + 6);  // the root's child count, then its first child
    file.write(QByteArray("\x7f\xff\xff\xff\x7f\xff\xff\x00", 8));
  }
  // Cuts the file to a third and scrambles a stretch of what is left.
  static void Damage(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.truncate(bytes.size() / 3);
    for (qsizetype i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    file.resize(0);
    file.seek(0);
    file.write(bytes);
  }
  // Answers the program's boxes (a message, the players, the choice of a game) with Return,
  // as a player who takes every default, until `done` or the time is up.
  bool AnswerUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (WaitFor(done, 700ms)) return true;
      for (const char* title : {"^Quillon 2004$", "^Players$", "^Open a game$"}) {
        const ToolResult found = XDoTool({"search", "--onlyvisible", "--name", title});
        const QString box = found.output.split('\n', Qt::SkipEmptyParts).value(0);
        if (found.exitCode != 0 || box.isEmpty()) continue;
        XDoTool({"windowfocus", "--sync", box});
        XDoTool({"key", "--window", box, "Return"});
        break;
      }
    }
    return done();
  }
  bool Ended() { return program_.state() == QProcess::NotRunning || program_.waitForFinished(50); }
  bool TableDrawn() { return QFile::exists(ReportPath()); }

  std::unique_ptr<QTemporaryDir> copy_;
};

// Without a whole SOL.RGF or GAMES.DAT there is nothing to play: the program says which file
// and ends, as when the file is missing.
TEST_F(DamagedFiles, ADamagedLibraryOrCatalogueEndsTheProgramWithItsMessage) {
  for (const char* file : {"SOL.RGF", "GAMES.DAT"}) {
    CopyProgram();
    SeedKnownPlayers();
    const QString path = copy_->filePath(file);
    std::string(file) == "SOL.RGF" ? DamageTree(path) : Damage(path);
    LaunchProgram();
    EXPECT_TRUE(AnswerUntil([&] { return Ended(); }, 15s)) << file << ": the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << file << ": the program crashed";
    EXPECT_EQ(program_.exitCode(), 1) << file;
    EXPECT_FALSE(TableDrawn()) << file;
  }
}

// A damaged add-on library counts as missing, and damaged settings as none: the table comes.
TEST_F(DamagedFiles, ADamagedAddOnLibraryOrSettingsFileStillDealsAGame) {
  CopyProgram();
  SeedKnownPlayers();
  DamageTree(copy_->filePath("plus/soladd.rgf"));
  LaunchProgram();
  EXPECT_TRUE(AnswerUntil([&] { return TableDrawn() || Ended(); }, 20s));
  EXPECT_TRUE(TableDrawn()) << "soladd.rgf: no table";
  EXPECT_FALSE(Ended()) << "soladd.rgf: the program ended";
  program_.kill();
  program_.waitForFinished();

  QFile cfg(QString::fromStdString(CfgPath().string()));
  ASSERT_TRUE(cfg.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray garbage(5000, '\0');
  for (qsizetype i = 0; i < garbage.size(); ++i)
    garbage[i] = static_cast<char>((i * 131 + 7) % 256);
  cfg.write(garbage);
  cfg.close();
  LaunchProgram();
  // Settings that cannot be read are a first start: the players are asked, then a game.
  EXPECT_TRUE(AnswerUntil([&] { return TableDrawn() || Ended(); }, 20s));
  EXPECT_TRUE(TableDrawn()) << "Cfg.dat: no table";
  EXPECT_FALSE(Ended()) << "Cfg.dat: the program ended";
}

}  // namespace
}  // namespace quillon
