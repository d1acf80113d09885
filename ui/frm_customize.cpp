#include "ui/frm_customize.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/text.h"
#include "render/add_on_lists.h"
#include "render/background_painter.h"
#include "render/card_painter.h"
#include "render/card_size.h"
#include "render/image_files.h"

namespace quillon {
namespace {

constexpr int TagRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int KindRole = Qt::UserRole + 2;

constexpr int SampleWidth = 220;
constexpr int SampleHeight = 250;
constexpr int SampleCardWidth = 71;
constexpr int SampleCardHeight = 96;
constexpr int DeckSampleTickMs = 700;
// The sample card walks round these four places.
constexpr QPoint DeckSamplePlaces[] = {{35, 20}, {114, 20}, {114, 124}, {35, 124}};
// The screen-sized pictures are painted at this size, then reduced into the sample.
constexpr QSize ScreenSizedPicture{1280, 1024};

struct Leaf {
  const char* caption;
  long long tag;
};
struct Group {
  const char* caption;
  std::vector<Leaf> leaves;
};

const std::vector<Group>& DeckGroups() {
  static const std::vector<Group> groups{
      {"Animals", {{"Tropical fish", 19}}}, {"Children", {{"Snowman", 3}}},
      {"Classics", {{"Classic blue", 7}}},  {"Famous pictures", {{"Van Gogh", 1}}},
      {"Flowers", {{"Roses", 14}}},         {"Geometric", {{"Plaiting 1", 11}, {"Plaiting 2", 6}}},
      {"Nature", {{"Lake", 20}}},
  };
  return groups;
}

struct BackgroundGroup {
  const char* caption;
  std::vector<Group> subgroups;  // a group without subgroups holds `leaves` itself
  std::vector<Leaf> leaves;
};

const std::vector<BackgroundGroup>& BackgroundGroups() {
  static const std::vector<BackgroundGroup> groups{
      {"Colors",
       {},
       {{"Blue", 16711680},
        {"Green", 32768},
        {"Navy", 8388608},
        {"Olive", 32896},
        {"Teal", 8421376},
        {"White", 16777215}}},
      {"Over 256 colors",
       {{"Metal", {{"Metal gold", 287}}},
        {"Nature", {{"Meadow", 324}}},
        {"Tissue", {{"Moquette 1", 296}}},
        {"Walls", {{"Brick wall 1", 304}}},
        {"Wood", {{"Parquet", 311}}}},
       {}},
      {"Under 256 colors", {{"Geometricals", {{"Moquette", 102}}}}, {}},
  };
  return groups;
}

enum ItemKind { BuiltInItem = 0, AdditionalItem = 1, CustomItem = 2 };

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& caption) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  item->setText(0, caption);
  return item;
}

QTreeWidgetItem* AddLeaf(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& caption,
                         long long tag, ItemKind kind, const QString& name = {}) {
  QTreeWidgetItem* item = AddNode(parent, tree, caption);
  item->setData(0, TagRole, QVariant::fromValue(tag));
  item->setData(0, KindRole, kind);
  item->setData(0, NameRole, name);
  return item;
}

QTreeWidget* NewTree(QWidget* page, const char* name) {
  auto* tree = new QTreeWidget(page);
  tree->setObjectName(QString::fromLatin1(name));
  tree->setHeaderHidden(true);
  return tree;
}

QLabel* NewSample(QWidget* page, const char* name) {
  auto* sample = new QLabel(page);
  sample->setObjectName(QString::fromLatin1(name));
  sample->setFixedSize(SampleWidth, SampleHeight);
  return sample;
}

bool IsLeaf(const QTreeWidgetItem* item) {
  return item != nullptr && item->data(0, KindRole).isValid();
}

// The names (without extension) of the player's pictures in a folder of the data folder.
QStringList PlayerFiles(const std::filesystem::path& folder, const QString& pattern) {
  QStringList names;
  const QDir dir(QString::fromStdString(folder.string()));
  for (const QFileInfo& file : dir.entryInfoList({pattern}, QDir::Files, QDir::Name)) {
    names << file.completeBaseName();
  }
  return names;
}

QImage Stretched(const QImage& image, int width, int height) {
  if (image.isNull()) return image;
  return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor WindowsColour(long long value) { return ColourFromValue(value); }

long long WindowsValue(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (static_cast<long long>(colour.blue()) << 16);
}

QTreeWidgetItem* FindLeaf(QTreeWidget* tree,
                          const std::function<bool(const QTreeWidgetItem*)>& wanted) {
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
    if (IsLeaf(*it) && wanted(*it)) return *it;
  }
  return nullptr;
}

}  // namespace

TfrmCustomize_Freeware::TfrmCustomize_Freeware(CustomizeSetup setup, QWidget* parent)
    : C_TAdvancedForm<QDialog>(parent),
      table_(setup.table),
      profile_(setup.profile),
      loader_(setup.loader),
      messages_(setup.messages),
      dataFolder_(std::move(setup.dataFolder)),
      chooseColour_(std::move(setup.chooseColour)),
      snapshot_(setup.table),
      choices_(ReadCustomizeChoices(setup.table, setup.profile)) {
  setObjectName(QStringLiteral("frmCustomize_Freeware"));
  setWindowTitle(QStringLiteral("Customize"));
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pgcCustomize"));
  pages_->addTab(MakeGeneralPage(), QStringLiteral("&General"));
  pages_->addTab(MakeCardsPage(), QStringLiteral("&Cards"));
  pages_->addTab(MakeDecksPage(), QStringLiteral("&Decks  "));
  pages_->addTab(MakeBackgroundsPage(), QStringLiteral("&Backgrounds"));
  pages_->addTab(MakeSoundsPage(), QStringLiteral("&Sounds"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("btnsCustomize"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* column = new QVBoxLayout(this);
  column->addWidget(pages_);
  column->addWidget(buttons);

  // A page's own list (or first box) takes the keyboard when the page is chosen.
  for (QWidget* focus : std::initializer_list<QWidget*>{chkLargeButtons_, lstCardSets_, trvDecks_,
                                                        trvBackgrounds_, chkDisableSounds_}) {
    pages_->widget(pages_->indexOf(focus->parentWidget()))->setFocusProxy(focus);
  }
  connect(pages_, &QTabWidget::currentChanged, this,
          [this](int) { pages_->currentWidget()->setFocus(); });
  ShowChoices();
  pages_->setCurrentIndex(0);  // always the first page, whichever command opened the dialog
  deckTimer_.setObjectName(QStringLiteral("tmrDeckSample"));
  deckTimer_.setInterval(DeckSampleTickMs);
  connect(&deckTimer_, &QTimer::timeout, this, [this] { MoveDeckSample(); });
  deckTimer_.start();
}

QWidget* TfrmCustomize_Freeware::MakeGeneralPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  const auto box = [&](QCheckBox*& target, const char* name, const char* caption, bool* option) {
    target = new QCheckBox(QString::fromLatin1(caption), page);
    target->setObjectName(QString::fromLatin1(name));
    column->addWidget(target);
    connect(target, &QCheckBox::toggled, this, [this, option](bool on) {
      if (!filling_) *option = on;
    });
  };
  box(chkLargeButtons_, "chkLargeButtons", "&Large buttons", &choices_.largeButtons);
  box(chkFlatButtons_, "chkFlatButtons", "&Flat buttons", &choices_.flatButtons);
  box(chkShowTime_, "chkShowTime", "Show &time", &choices_.showTime);
  box(chkShowScore_, "chkShowScore", "Show sco&re", &choices_.showScore);
  box(chkConfirmQuitGame_, "chkConfirmQuitGame", "C&onfirm quit game", &choices_.confirmQuitGame);
  box(chkConfirmExit_, "chkConfirmExit", "Confirm on e&xit", &choices_.confirmExit);
  box(chkWinningAnimation_, "chkWinningAnimation", "&Winning animation",
      &choices_.winningAnimation);
  chkWinningAnimation_->setVisible(false);
  // Buttons are always flat on this desktop.
  chkFlatButtons_->setEnabled(false);
  column->addStretch();
  return page;
}

QWidget* TfrmCustomize_Freeware::MakeCardsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  lstCardSets_ = new QListWidget(page);
  lstCardSets_->setObjectName(QStringLiteral("lstCardSets"));
  cmbCardSize_ = new QComboBox(page);
  cmbCardSize_->setObjectName(QStringLiteral("cmbCardSize"));
  const struct {
    const char* caption;
    char letter;
  } sizes[] = {{"Fit to the window", FitToWindowSize},
               {"Medium", 'M'},
               {"Standard", 'B'},
               {"Large", 'S'},
               {"Extra Large", 'X'}};
  for (const auto& size : sizes)
    cmbCardSize_->addItem(QString::fromLatin1(size.caption), QChar(size.letter));
  imgCardSetSample_ = NewSample(page, "imgCardSetSample");
  auto* sizeLabel = new QLabel(QStringLiteral("Card si&ze:"), page);
  sizeLabel->setBuddy(cmbCardSize_);
  auto* setLabel = new QLabel(QStringLiteral("Card &set:"), page);
  setLabel->setBuddy(lstCardSets_);
  grid->addWidget(setLabel, 0, 0);
  grid->addWidget(lstCardSets_, 1, 0);
  grid->addWidget(imgCardSetSample_, 1, 1);
  grid->addWidget(sizeLabel, 2, 0);
  grid->addWidget(cmbCardSize_, 3, 0);
  FillCardSetList();
  connect(lstCardSets_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { CardSetRowChosen(item); });
  connect(cmbCardSize_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0) return;
    choices_.cardSize = static_cast<char>(cmbCardSize_->itemData(index).toChar().toLatin1());
  });
  return page;
}

QWidget* TfrmCustomize_Freeware::MakeDecksPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  trvDecks_ = NewTree(page, "trvDecks");
  imgDeckSample_ = NewSample(page, "imgDeckSample");
  lblDeckName_ = new QLabel(page);
  lblDeckName_->setObjectName(QStringLiteral("lblDeckName"));
  lblDeckName_->setAlignment(Qt::AlignCenter);
  grid->addWidget(trvDecks_, 0, 0, 2, 1);
  grid->addWidget(imgDeckSample_, 0, 1);
  grid->addWidget(lblDeckName_, 1, 1);
  FillDeckTree();
  connect(trvDecks_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { DeckNodeChosen(item); });
  return page;
}

QWidget* TfrmCustomize_Freeware::MakeBackgroundsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  trvBackgrounds_ = NewTree(page, "trvBackgrounds");
  imgBackgroundSample_ = NewSample(page, "imgBackgroundSample");
  chkFadeBackground_ = new QCheckBox(QStringLiteral("&Fade background"), page);
  chkFadeBackground_->setObjectName(QStringLiteral("chkFadeBackground"));
  grid->addWidget(trvBackgrounds_, 0, 0, 2, 1);
  grid->addWidget(imgBackgroundSample_, 0, 1);
  grid->addWidget(chkFadeBackground_, 1, 1);
  FillBackgroundTree();
  connect(trvBackgrounds_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { BackgroundNodeChosen(item, !filling_); });
  // A second click on the colour node asks for another colour.
  connect(trvBackgrounds_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (IsLeaf(item) && item->data(0, TagRole).toLongLong() == ChosenColourTag &&
        item->data(0, KindRole).toInt() == BuiltInItem &&
        choices_.background.tag == ChosenColourTag) {
      BackgroundNodeChosen(item, true);
    }
  });
  connect(chkFadeBackground_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    choices_.fadeBackground = on;
    PaintBackgroundSample();
    PaintDeckSample();
    PaintCardSetSample();
  });
  return page;
}

QWidget* TfrmCustomize_Freeware::MakeSoundsPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  chkDisableSounds_ = new QCheckBox(QStringLiteral("Disable all &sounds"), page);
  chkDisableSounds_->setObjectName(QStringLiteral("chkDisableSounds"));
  column->addWidget(chkDisableSounds_);
  column->addStretch();
  connect(chkDisableSounds_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) choices_.disableSounds = on;
  });
  return page;
}

// The items of an add-on list as one group of the tree; none when the list is missing.
void TfrmCustomize_Freeware::AddAddOnGroup(QTreeWidget* tree, const char* caption,
                                           const char* kind) {
  const std::vector<AddOnItem> items = ReadAddOnList(loader_.Libraries().ProgramFolder(), kind);
  if (items.empty()) return;
  QTreeWidgetItem* node = AddNode(nullptr, tree, QString::fromLatin1(caption));
  for (const AddOnItem& item : items) {
    AddLeaf(node, tree, QString::fromStdString(item.displayName), 0, AdditionalItem,
            QString::fromStdString(item.resource));
  }
}

void TfrmCustomize_Freeware::FillDeckTree() {
  for (const Group& group : DeckGroups()) {
    QTreeWidgetItem* node = AddNode(nullptr, trvDecks_, QString::fromLatin1(group.caption));
    for (const Leaf& leaf : group.leaves) {
      AddLeaf(node, trvDecks_, QString::fromLatin1(leaf.caption), leaf.tag, BuiltInItem);
    }
  }
  AddAddOnGroup(trvDecks_, "Card decks", "decks");
  const QStringList own = PlayerFiles(dataFolder_ / "custom decks", QStringLiteral("*.bmp"));
  if (!own.isEmpty()) {
    QTreeWidgetItem* node = AddNode(nullptr, trvDecks_, QStringLiteral("My decks"));
    for (const QString& name : own) AddLeaf(node, trvDecks_, name, 0, CustomItem, name);
  }
  trvDecks_->expandAll();
}

void TfrmCustomize_Freeware::FillBackgroundTree() {
  // The default cloth is the tree's second node.
  AddLeaf(nullptr, trvBackgrounds_, QStringLiteral("Choose a color..."), ChosenColourTag,
          BuiltInItem);
  AddLeaf(nullptr, trvBackgrounds_, QStringLiteral("Standard green"), DefaultBackgroundTag,
          BuiltInItem);
  for (const BackgroundGroup& group : BackgroundGroups()) {
    QTreeWidgetItem* node = AddNode(nullptr, trvBackgrounds_, QString::fromLatin1(group.caption));
    for (const Leaf& leaf : group.leaves) {
      AddLeaf(node, trvBackgrounds_, QString::fromLatin1(leaf.caption), leaf.tag, BuiltInItem);
    }
    for (const Group& sub : group.subgroups) {
      QTreeWidgetItem* subNode = AddNode(node, trvBackgrounds_, QString::fromLatin1(sub.caption));
      for (const Leaf& leaf : sub.leaves) {
        AddLeaf(subNode, trvBackgrounds_, QString::fromLatin1(leaf.caption), leaf.tag, BuiltInItem);
      }
    }
  }
  AddAddOnGroup(trvBackgrounds_, "More backgrounds", "backgrounds");
  trvBackgrounds_->expandAll();
}

void TfrmCustomize_Freeware::FillCardSetList() {
  const auto add = [this](const QString& caption, ItemKind kind, const QString& name) {
    auto* item = new QListWidgetItem(caption, lstCardSets_);
    item->setData(KindRole, kind);
    item->setData(NameRole, name);
  };
  for (const BuiltInCardSet& set : BuiltInCardSets) {
    add(QString::fromLatin1(set.name), BuiltInItem, QString::fromLatin1(set.number));
  }
  for (const AddOnItem& item : ReadAddOnList(loader_.Libraries().ProgramFolder(), "cards")) {
    add(QString::fromStdString(item.displayName), AdditionalItem,
        QString::fromStdString(item.resource));
  }
  for (const QString& name :
       PlayerFiles(dataFolder_ / "custom card sets", QStringLiteral("*.crs"))) {
    add(name + QStringLiteral(" (my card set)"), CustomItem, name);
  }
}

void TfrmCustomize_Freeware::ShowChoices() {
  filling_ = true;
  chkLargeButtons_->setChecked(choices_.largeButtons);
  chkFlatButtons_->setChecked(choices_.flatButtons);
  chkShowTime_->setChecked(choices_.showTime);
  chkShowScore_->setChecked(choices_.showScore);
  chkConfirmQuitGame_->setChecked(choices_.confirmQuitGame);
  chkConfirmExit_->setChecked(choices_.confirmExit);
  chkWinningAnimation_->setChecked(true);
  chkDisableSounds_->setChecked(choices_.disableSounds);
  chkFadeBackground_->setChecked(choices_.fadeBackground);
  const int size = cmbCardSize_->findData(QChar(choices_.cardSize));
  cmbCardSize_->setCurrentIndex(size >= 0 ? size : cmbCardSize_->findData(QChar('B')));
  SelectDeckNode();
  SelectBackgroundNode();
  SelectCardSetRow();
  filling_ = false;
  PaintDeckSample();
  PaintBackgroundSample();
  PaintCardSetSample();
}

void TfrmCustomize_Freeware::SelectDeckNode() {
  const DeckChoice deck = choices_.deck;
  QTreeWidgetItem* item = FindLeaf(trvDecks_, [&deck](const QTreeWidgetItem* leaf) {
    const int kind = leaf->data(0, KindRole).toInt();
    if (deck.kind == DeckKind::BuiltIn) {
      long long number = 0;
      return kind == BuiltInItem && ParseInteger(deck.name, number) &&
             leaf->data(0, TagRole).toLongLong() == number;
    }
    const int wanted = deck.kind == DeckKind::Additional ? AdditionalItem : CustomItem;
    return kind == wanted && (leaf->data(0, NameRole).toString().toStdString() == deck.name ||
                              leaf->text(0).toStdString() == deck.name);
  });
  trvDecks_->setCurrentItem(item);
  lblDeckName_->setText(item != nullptr ? item->text(0) : QString());
}

void TfrmCustomize_Freeware::SelectBackgroundNode() {
  const BackgroundChoiceState b = choices_.background;
  QTreeWidgetItem* item = FindLeaf(trvBackgrounds_, [&b](const QTreeWidgetItem* leaf) {
    if (!b.additional.empty()) {
      return leaf->data(0, KindRole).toInt() == AdditionalItem &&
             (leaf->data(0, NameRole).toString().toStdString() == b.additional ||
              leaf->text(0).toStdString() == b.additional);
    }
    return leaf->data(0, KindRole).toInt() == BuiltInItem &&
           leaf->data(0, TagRole).toLongLong() == b.tag;
  });
  // A colour that no node names is shown as the chosen colour.
  if (item == nullptr) {
    item = FindLeaf(trvBackgrounds_, [](const QTreeWidgetItem* leaf) {
      return leaf->data(0, KindRole).toInt() == BuiltInItem &&
             leaf->data(0, TagRole).toLongLong() == ChosenColourTag;
    });
    if (b.tag > LastPictureTag) choices_.background.chosenColour = b.tag;
    choices_.background.tag = ChosenColourTag;
  }
  trvBackgrounds_->setCurrentItem(item);
}

void TfrmCustomize_Freeware::SelectCardSetRow() {
  const CardSetChoice set = choices_.cardSet;
  const int wanted = set.kind == CardSetKind::BuiltIn      ? BuiltInItem
                     : set.kind == CardSetKind::Additional ? AdditionalItem
                                                           : CustomItem;
  for (int row = 0; row < lstCardSets_->count(); ++row) {
    QListWidgetItem* item = lstCardSets_->item(row);
    if (item->data(KindRole).toInt() != wanted) continue;
    const std::string name = item->data(NameRole).toString().toStdString();
    if (name == set.name || item->text().toStdString() == set.name) {
      lstCardSets_->setCurrentRow(row);
      return;
    }
  }
  lstCardSets_->setCurrentRow(0);
}

void TfrmCustomize_Freeware::DeckNodeChosen(QTreeWidgetItem* item) {
  if (!IsLeaf(item)) return;
  lblDeckName_->setText(item->text(0));
  if (!filling_) {
    switch (item->data(0, KindRole).toInt()) {
      case AdditionalItem:
        choices_.deck = {DeckKind::Additional, item->data(0, NameRole).toString().toStdString()};
        break;
      case CustomItem:
        choices_.deck = {DeckKind::Custom, item->data(0, NameRole).toString().toStdString()};
        break;
      default:
        choices_.deck = {DeckKind::BuiltIn, ZeroFilled(item->data(0, TagRole).toLongLong(), 3)};
        break;
    }
  }
  PaintDeckSample();
}

void TfrmCustomize_Freeware::BackgroundNodeChosen(QTreeWidgetItem* item, bool askColour) {
  if (!IsLeaf(item)) return;
  if (!filling_) {
    BackgroundChoiceState& b = choices_.background;
    b.additional.clear();
    b.tag = item->data(0, TagRole).toLongLong();
    if (item->data(0, KindRole).toInt() == AdditionalItem) {
      b.tag = DefaultBackgroundTag;  // not a tag of the tree: the add-on picture decides
      b.additional = item->data(0, NameRole).toString().toStdString();
    }
    if (b.tag == ChosenColourTag && askColour) {
      const long long current = ShownColour();
      std::optional<long long> colour;
      if (chooseColour_) {
        colour = chooseColour_(current);
      } else {
        const QColor picked =
            QColorDialog::getColor(WindowsColour(current), this, QStringLiteral("Color"));
        if (picked.isValid()) colour = WindowsValue(picked);
      }
      if (colour) b.chosenColour = *colour;
    }
  }
  PaintBackgroundSample();
  PaintDeckSample();
  PaintCardSetSample();
}

void TfrmCustomize_Freeware::CardSetRowChosen(QListWidgetItem* item) {
  if (item == nullptr) return;
  if (!filling_) {
    const std::string name = item->data(NameRole).toString().toStdString();
    switch (item->data(KindRole).toInt()) {
      case AdditionalItem: choices_.cardSet = {CardSetKind::Additional, name}; break;
      case CustomItem: choices_.cardSet = {CardSetKind::Custom, name}; break;
      default: choices_.cardSet = {CardSetKind::BuiltIn, name}; break;
    }
  }
  PaintCardSetSample();
}

// The colour the chosen-colour node stands for: the one chosen, or the system window colour.
long long TfrmCustomize_Freeware::ShownColour() const {
  const long long chosen = choices_.background.chosenColour;
  return chosen != 0 ? chosen : WindowsValue(palette().color(QPalette::Base));
}

QImage TfrmCustomize_Freeware::PaintedBackground(QSize size) {
  sampleTable_.Write(pos::FadeBackground, choices_.fadeBackground ? "Y" : "N");
  BackgroundPainter painter(sampleTable_, loader_, messages_);
  const BackgroundChoiceState& b = choices_.background;
  BackgroundChoice choice;
  std::string name;
  if (!b.additional.empty()) {
    choice = {AddOnBackground, 0, 0};
    name = b.additional;
  } else if (b.tag <= DefaultBackgroundTag) {
    choice = {DefaultBackground, DefaultGreenValue, 0};
  } else if (b.tag == ChosenColourTag) {
    choice = {ColourBackground, ShownColour(), 0};
  } else if (b.tag <= LastPictureTag) {
    choice = {LibraryPictureBackground, 0, 0, static_cast<int>(b.tag)};
  } else {
    choice = {ColourBackground, 0, b.tag};
  }
  const bool screenSized =
      b.additional.empty() && b.tag >= FirstScreenSizedPicture && b.tag <= LastPictureTag;
  QImage target(screenSized ? ScreenSizedPicture : size, QImage::Format_RGB32);
  target.fill(Qt::black);
  painter.PaintBackground(target, choice, name);
  if (screenSized) target = target.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return target;
}

void TfrmCustomize_Freeware::PaintBackgroundSample() {
  imgBackgroundSample_->setPixmap(
      QPixmap::fromImage(PaintedBackground(imgBackgroundSample_->size())));
}

QImage TfrmCustomize_Freeware::BackPicture() const {
  const DeckChoice& deck = choices_.deck;
  switch (deck.kind) {
    case DeckKind::Additional:
      return Stretched(loader_.LoadAddOnItem(Library::Decks, deck.name), SampleCardWidth,
                       SampleCardHeight);
    case DeckKind::Custom:
      return Stretched(
          ReadImageFile((dataFolder_ / "custom decks" / (deck.name + ".bmp")).string()),
          SampleCardWidth, SampleCardHeight);
    case DeckKind::BuiltIn: break;
  }
  return loader_.LoadLibraryBitmap(Library::Main, "DB" + deck.name);
}

void TfrmCustomize_Freeware::PaintDeckSample() {
  if (imgDeckSample_ == nullptr) return;
  const QImage background = PaintedBackground(imgDeckSample_->size());
  QImage sample = background;
  PaintCardPicture(sample, background, BackPicture(), DeckSamplePlaces[deckStep_],
                   CornerStyle::Plain);
  imgDeckSample_->setPixmap(QPixmap::fromImage(sample));
}

void TfrmCustomize_Freeware::MoveDeckSample() {
  deckStep_ = (deckStep_ + 1) % static_cast<int>(std::size(DeckSamplePlaces));
  PaintDeckSample();
}

// Three faces of the chosen set (ace of hearts, queen of diamonds, king of spades) at the
// size of its own pictures, side by side.
QImage TfrmCustomize_Freeware::CardSetFaces() const {
  const CardSetChoice& set = choices_.cardSet;
  struct Face {
    int suit;
    int k;
  };
  constexpr Face faces[] = {{0, 0}, {1, 11}, {3, 12}};
  std::vector<QImage> pictures;
  if (set.kind == CardSetKind::BuiltIn) {
    for (const Face& f : faces) {
      const QImage sheet =
          loader_.LoadLibraryBitmap(Library::Main, "CB" + set.name + SuitLetter(f.suit));
      pictures.push_back(sheet.copy((f.k % SheetColumns) * SampleCardWidth,
                                    (f.k / SheetColumns) * SampleCardHeight, SampleCardWidth,
                                    SampleCardHeight));
    }
  } else {
    const QImage sheet =
        set.kind == CardSetKind::Additional
            ? loader_.LoadAddOnItem(Library::CardSets, set.name)
            : ReadImageFile((dataFolder_ / "custom card sets" / (set.name + ".crs")).string());
    const auto letter = ClassOfWholeSheet(sheet.width(), sheet.height());
    if (!letter) return {};
    const CardSizeClass size = *FindCardSizeClass(*letter);
    for (const Face& f : faces) {
      const QImage card = sheet.copy((f.k % SheetColumns) * size.width,
                                     (SheetRowsPerSuit * f.suit + f.k / SheetColumns) * size.height,
                                     size.width, size.height);
      pictures.push_back(Stretched(card, SampleCardWidth, SampleCardHeight));
    }
  }
  QImage row(SampleCardWidth + 2 * 30, SampleCardHeight + 2 * 20, QImage::Format_ARGB32);
  row.fill(Qt::transparent);
  QPainter painter(&row);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    painter.drawImage(QPoint(static_cast<int>(i) * 30, static_cast<int>(i) * 20), pictures[i]);
  }
  return row;
}

void TfrmCustomize_Freeware::PaintCardSetSample() {
  if (imgCardSetSample_ == nullptr) return;
  QImage sample = PaintedBackground(imgCardSetSample_->size());
  const QImage faces = CardSetFaces();
  if (!faces.isNull()) {
    QPainter painter(&sample);
    painter.drawImage(
        QPoint((sample.width() - faces.width()) / 2, (sample.height() - faces.height()) / 2),
        faces);
  }
  imgCardSetSample_->setPixmap(QPixmap::fromImage(sample));
}

QImage TfrmCustomize_Freeware::DeckSample() const { return imgDeckSample_->pixmap().toImage(); }
QImage TfrmCustomize_Freeware::BackgroundSample() const {
  return imgBackgroundSample_->pixmap().toImage();
}
QImage TfrmCustomize_Freeware::CardSetSample() const {
  return imgCardSetSample_->pixmap().toImage();
}

void TfrmCustomize_Freeware::accept() {
  deckTimer_.stop();
  snapshot_.Restore(table_);  // the sample may have touched the fields; the choices decide now
  saved_ = WriteCustomizeChoices(choices_, table_, profile_);
  QDialog::accept();
}

void TfrmCustomize_Freeware::reject() {
  deckTimer_.stop();
  snapshot_.Restore(table_);
  QDialog::reject();
}

}  // namespace quillon
