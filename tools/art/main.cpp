// quillon-artbuild: draws every picture of the table and writes the resource libraries.
//
//   quillon-artbuild --manifest M --art DIR --decks DIR --icons DIR --sounds DIR
//                    --library NAME --stage DIR [--list FILE] [--threads N]
//   quillon-artbuild --manifest M --contact-sheet OUTDIR --libraries BINDIR
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QThread>
#include <cstdio>
#include <exception>

#include "tools/art/card_decks.h"
#include "tools/art/contact_sheet.h"
#include "tools/art/credits.h"
#include "tools/art/library_writer.h"
#include "tools/art/manifest.h"

using namespace quillon::art;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption manifest("manifest", "The art manifest.", "file");
  const QCommandLineOption art("art", "Our art sources (data/art).", "folder");
  const QCommandLineOption decks("decks", "The installed SVG card decks.", "folder",
                                 "/usr/share/carddecks");
  const QCommandLineOption icons("icons", "The Adwaita icon theme.", "folder",
                                 "/usr/share/icons/Adwaita");
  const QCommandLineOption sounds("sounds", "The synthesised WAV files.", "folder");
  const QCommandLineOption library("library", "The library to stage (SOL.RGF, plus/c01.rgf, ...).",
                                   "name");
  const QCommandLineOption stage("stage", "Staging folder for the library's files.", "folder");
  const QCommandLineOption list("list", "Where to write the library's list file.", "file");
  const QCommandLineOption threads("threads", "Drawing threads.", "count", "2");
  const QCommandLineOption contact("contact-sheet", "Write contact sheets into this folder.",
                                   "folder");
  const QCommandLineOption libraries("libraries", "Folder holding the built libraries.", "folder");
  parser.addOptions(
      {manifest, art, decks, icons, sounds, library, stage, list, threads, contact, libraries});
  parser.process(app);
  if (!parser.isSet(manifest)) {
    std::fprintf(stderr, "quillon-artbuild: --manifest is required\n");
    return 2;
  }
  try {
    const Manifest rows = ReadManifest(parser.value(manifest));
    if (parser.isSet(contact)) {
      WriteContactSheets(rows, parser.value(libraries), parser.value(contact));
      return 0;
    }
    if (!parser.isSet(library) || !parser.isSet(stage) || !parser.isSet(art)) {
      std::fprintf(stderr, "quillon-artbuild: --library, --stage and --art are required\n");
      return 2;
    }
    const ArtSources sources{parser.value(art), parser.value(decks), parser.value(icons),
                             parser.value(sounds)};
    LibraryJob job{parser.value(library), parser.value(stage), parser.value(list),
                   std::clamp(parser.value(threads).toInt(), 1, QThread::idealThreadCount())};
    CheckCredits(sources.artDir + "/credits.tsv", DeckFoldersUsed());
    WriteLibraryStage(rows, sources, job);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
