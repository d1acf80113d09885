#include "tools/previews/preview_pieces.h"

#include "core/card_size.h"
#include "core/pile_string.h"
#include "core/text.h"
#include "deal/new_deal.h"
#include "engine/card_steps.h"
#include "engine/pile_geometry.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/layout.h"
#include "render/empty_marker.h"
#include "render/marker_resource_name.h"

namespace quillon {

namespace {
constexpr char PreviewSize = 'L';
constexpr int GameNumberWidth = 4;
constexpr std::string_view MiniBack = "DL001";
constexpr std::string_view MarkerDeck = "001";

// The stock's thickness in pictures, from its card count.
std::string_view StockPicture(int cards) {
  if (cards > 30) return "SL003";
  if (cards > 10) return "SL002";
  return "SL001";
}

void AddPicture(std::vector<PreviewPiece>& pieces, std::optional<int> picture, PilePoint at) {
  if (picture) pieces.push_back({*picture, at.x - PreviewDrawOffsetX, at.y});
}

void AddMarker(std::vector<PreviewPiece>& pieces, const Table& table, PileRef pile, PilePoint at) {
  const MarkerChoice choice = ChooseEmptyMarker(table, MarkerKindOf(pile), pile.index, PreviewSize);
  std::optional<std::string> name;
  if (choice.source == MarkerChoice::Source::Resource) name = choice.name;
  if (choice.source == MarkerChoice::Source::Keyword)
    name = MarkerResourceName(choice.name, PreviewSize, MarkerDeck);
  // A marker the previews have no picture for leaves the place as bare cloth.
  if (name) AddPicture(pieces, PreviewPictureNumber(*name), at);
}

void AddPile(std::vector<PreviewPiece>& pieces, const Table& table, PileRef pile,
             const CardSizeClass& card) {
  if (!IsPileShown(table, pile)) return;
  const PileString& cards = table.piles.Pile(pile);
  const int count = CardCount(cards);
  if (count == 0) {
    AddMarker(pieces, table, pile, PileBase(table, pile));
    return;
  }
  // Thick piles show their top card (or their back) on the stack.
  const bool thick = HasThickness(pile);
  for (int i = thick ? count - 1 : 0; i < count; ++i) {
    const CardCode code = CardAt(cards, i);
    const PilePoint at = CardPosition(table, pile, i, card.width, card.height);
    if (code == EmptySlot) continue;
    if (table.cardTable.IsFaceUp(code)) {
      AddPicture(pieces, MiniFacePicture(code), at);
    } else if (pile.group == PileGroup::Stock) {
      AddPicture(pieces, PreviewPictureNumber(StockPicture(count)), PileBase(table, pile));
    } else {
      AddPicture(pieces, PreviewPictureNumber(MiniBack), at);
    }
  }
}
}  // namespace

std::optional<std::string> LayOutPreviewTable(Table& table, const std::filesystem::path& gamesDat,
                                              int gameNumber) {
  table.Write(pos::GameNumber, ZeroFilled(gameNumber, GameNumberWidth));
  table.Write(pos::GameName, GameName(table.mainGame, gameNumber));
  if (auto failure = LoadGameParameters(table, gamesDat)) return failure;
  const CardSizeClass card = *FindCardSizeClass(PreviewSize);
  WriteCardSteps(table, card.width, card.height);
  ComputeLayout(table, PreviewArea(PreviewBoxWidth, PreviewBoxHeight), card);
  table.Write(pos::DealNumber, PreviewDealNumber);
  HeadlessTableView view;
  Engine engine{table, view};
  PrepareNewDeal(engine, DealChoice::SameNumber);
  return std::nullopt;
}

std::vector<PreviewPiece> PreviewPiecesOf(const Table& table) {
  const CardSizeClass card = *FindCardSizeClass(PreviewSize);
  std::vector<PreviewPiece> pieces;
  for (PileGroup group :
       {PileGroup::Stock, PileGroup::Foundation, PileGroup::Reserve, PileGroup::Tableau}) {
    const int count = static_cast<int>(table.piles.List(group).size());
    for (int i = 0; i < count; ++i) AddPile(pieces, table, PileRef{group, i}, card);
  }
  return pieces;
}

std::optional<std::string> WritePreviewFile(const std::filesystem::path& gamesDat,
                                            std::string& content) {
  Table catalogue;
  if (auto failure = ReadCatalogue(catalogue, gamesDat)) return failure;
  std::vector<std::string> lines;
  for (const std::string& entry : catalogue.mainGame.GameCatalogue) {
    const int number = CatalogueLineNumber(entry);
    if (number < 0 || number >= FirstNonCatalogueNumber) continue;
    Table table;
    table.mainGame.GameCatalogue = catalogue.mainGame.GameCatalogue;
    if (auto failure = LayOutPreviewTable(table, gamesDat, number)) return failure;
    if (lines.size() <= static_cast<std::size_t>(number))
      lines.resize(static_cast<std::size_t>(number) + 1);
    lines[static_cast<std::size_t>(number)] = EncodePreviewLine(PreviewPiecesOf(table));
  }
  content.clear();
  for (const std::string& line : lines) content += line + "\r\n";
  return std::nullopt;
}

}  // namespace quillon
