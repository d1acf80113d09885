/*
 * Lets the player pick a game from five tree views and stores the choice in the profile. Each view
 * is filled the first time it is shown and kept until its flag in built_ is cleared. Selecting a
 * row runs Describe, which fills the labels, remembers the game in lastGame_ and starts a short
 * timer that ends in DrawPreview. Choose is the way in: it restores the stored state, runs the
 * dialog and returns chosen_, which OkClicked sets after writing the profile. What a row means is
 * carried by its integer tag, where zero or more is a game number.
 */
#include "ui/frm_open_game.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/text.h"
#include "games/catalogue_reader.h"
#include "games/game_catalogue.h"
#include "games/game_preview.h"
#include "store/game_lists.h"
#include "store/settings_keys.h"

namespace quillon {

namespace {
// Data role of the tag in column 0. Tags of groups and hint rows have to be negative, because
// SelectedGame and the double click take anything from zero up as a game number.
constexpr int TagRole = Qt::UserRole;
// Tag of the last row of the favourites view; a double click on it adds lastGame_ to the list.
constexpr int FavoritePlaceholderTag = -2;
constexpr int FeaturesTag = -2000;
// The timer is restarted by each newly described game, so running quickly down a list draws just
// the game where the selection rests.
constexpr std::chrono::milliseconds PreviewDelay{60};
// On a primary screen lower than this, Choose places the dialog LowScreenRaise pixels above the
// centre.
constexpr int LowScreenHeight = 500;
constexpr int LowScreenRaise = 9;
constexpr std::string_view OpenGameCaption = "Open a game";
constexpr std::string_view SelectAGame = "Select a game";

// Indexed by the number of the GameView, like ViewCaptions, trees_ and built_. That number is also
// what the profile stores, so a changed order would make stored views open the wrong list.
const char* const ViewNames[GameViewCount] = {"trvAllGames", "trvGameGroups", "trvSelected",
                                              "trvFavorites", "trvRecents"};
const char* const ViewCaptions[GameViewCount] = {"All games", "Groups", "Selection", "Favourites",
                                                 "Recent"};

// This and the three arrays below are indexed by the class numbers of a game's description, so the
// order of the names matters.
const char* const TimePictures[] = {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
const char* const DifficultyPictures[] = {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
const char* const ChancePictures[] = {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM",
                                      "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"};
const char* const SkillPictures[] = {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL",
                                     "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE",
                                     "PROG_SKILL_CHANCEONLY"};
const char* const OtherTreePictures[] = {
    "TREE1",   "TREE2",   "N_TREE3", "N_TREE4", "N_TREE5", "F_TREE1",
    "F_TREE2", "S_TREE1", "S_TREE2", "D_TREE1", "D_TREE2", "C_TREE1",
    "C_TREE2", "T_TREE1", "T_TREE2", "I_TREE1", "I_TREE2", "TREE5_ORIGINAL_TYPE"};
// The plain picture and its three record variants. TypeIcon appends the same endings, so both
// places must change together.
const char* const Suffixes[] = {"", "_WIN", "_NOWIN", "_NOPLAYED"};

// N is deduced from the array, so the range check follows its length: with the three TimePictures,
// index 2 gives the last name while 3 or -1 gives nullptr, which Describe shows as an empty
// picture.
template <std::size_t N>
const char* PictureAt(const char* const (&names)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : nullptr;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// No item reads as a placeholder, so callers can pass currentItem() without a null check of their
// own.
int TagOf(const QTreeWidgetItem* item) {
  return item ? item->data(0, TagRole).toInt() : group_tag::Placeholder;
}

QTreeWidgetItem* MakeItem(const QString& text, int tag) {
  auto* item = new QTreeWidgetItem(QStringList{text});
  item->setData(0, TagRole, tag);
  return item;
}

// The blank child makes the group expandable and marks it as not yet filled; FillGroup looks for
// exactly this child.
QTreeWidgetItem* GroupItem(const QString& text, int tag) {
  QTreeWidgetItem* group = MakeItem(text, tag);
  group->addChild(MakeItem(QString(), group_tag::Placeholder));
  return group;
}
}  // namespace

TfrmOpenGame::TfrmOpenGame(OpenGameServices services, QWidget* parent)
    : C_TAdvancedForm<QDialog>(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("TfrmOpenGame"));
  setWindowTitle(Q(std::string(OpenGameCaption)));
  // A GAMES.DAT that cannot be read counts as an empty list of lines, and the dialog still opens.
  std::vector<std::string> gamesDat =
      ReadGamesDatLines(services_.programFolder / "GAMES.DAT").value_or(std::vector<std::string>{});
  lists_ = std::make_unique<GameChoiceLists>(services_.table->mainGame, gamesDat);
  painter_ = std::make_unique<GamePreviewPainter>(
      *services_.loader, services_.programFolder / std::string(PreviewFileName));
  LoadPictures();
  CreateWidgets();
  // Single shot: one draw for each start, with Describe starting it again for the next game.
  previewTimer_.setSingleShot(true);
  previewTimer_.setInterval(PreviewDelay);
  connect(&previewTimer_, &QTimer::timeout, this, [this] { DrawPreview(); });
}

// Destroying lists_ and painter_ needs their complete types, which are known here.
TfrmOpenGame::~TfrmOpenGame() = default;

// Fills typeIcons_ by resource name, once, before a view is built; TypeIcon and BuildGroupTree
// then only look names up.
void TfrmOpenGame::LoadPictures() {
  auto add = [this](const std::string& name) {
    QImage picture;
    // A picture that does not load leaves no entry, and later look-ups by that name give an empty
    // icon.
    if (!services_.loader->LoadResourceBitmap(picture, name)) return;
    // The colour of the top left pixel is taken as the background to be made transparent.
    typeIcons_[name] =
        QIcon(QPixmap::fromImage(WithTransparentColour(picture, picture.pixel(0, 0))));
  };
  for (const char* name : OtherTreePictures) add(name);
  for (const GameType& type : GameTypes) {
    for (const char* suffix : Suffixes) add(std::string(type.picture) + suffix);
  }
}

void TfrmOpenGame::CreateWidgets() {
  auto* switcher = new QToolBar(this);
  switcher->setObjectName(QStringLiteral("pnlToolbar"));
  auto* exclusive = new QActionGroup(switcher);
  for (int v = 0; v < GameViewCount; ++v) {
    QAction* action = switcher->addAction(QString::fromLatin1(ViewCaptions[v]));
    action->setCheckable(true);
    action->setData(v);
    exclusive->addAction(action);
  }
  // triggered comes from the player's click and not from setChecked, so when ShowView sets the
  // buttons itself the stored view is not overwritten.
  connect(exclusive, &QActionGroup::triggered, this, [this](QAction* a) {
    ShowView(static_cast<GameView>(a->data().toInt()));
    services_.profile->WriteInteger(setting::GameTreeType.section, setting::GameTreeType.key,
                                    a->data().toInt());
  });
  // The player may choose the view; hidden, the stored view alone decides.
  switcher->setVisible(services_.profile->ReadString(section::Preference, "Open_Show_Views", "Y") !=
                       "N");

  views_ = new QStackedWidget(this);
  popup_ = new QMenu(this);
  mnuRules_ = popup_->addAction(QStringLiteral("&Rules"), this, [this] { RulesClicked(); });
  popup_->addSeparator();
  // One action serves two purposes: in the favourites view it removes the game, elsewhere it adds
  // it. ShowPopup sets the text to match before the menu opens.
  mnuFavorite_ = popup_->addAction(QStringLiteral("Add to &favourites"), this, [this] {
    const int game = SelectedGame();
    if (shownView_ != GameView::Favorites) {
      AddFavorite(game);
      return;
    }
    WriteGameList(*services_.profile, GameList::Favorites,
                  WithoutGame(ReadGameList(*services_.profile, GameList::Favorites), game));
    // BuildView returns at once while the flag is set, so it must be cleared before the refill.
    built_[static_cast<std::size_t>(GameView::Favorites)] = false;
    BuildView(GameView::Favorites);
  });
  for (int v = 0; v < GameViewCount; ++v) {
    auto* tree = new QTreeWidget(views_);
    tree->setObjectName(QString::fromLatin1(ViewNames[v]));
    tree->setHeaderHidden(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only the group tree has branches to open; the other views are flat lists and need no space
    // for expand arrows.
    tree->setRootIsDecorated(v == static_cast<int>(GameView::GameGroups));
    // Describe reads the tree of shownView_, whichever tree sent the signal.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this] { Describe(); });
    // Groups get their games here, on first opening, instead of when the tree is built.
    connect(tree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { FillGroup(item); });
    // The hint row adds the game described last, possibly in another view; a game row acts as OK.
    // Group rows match neither case and keep the tree's own expanding.
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      if (TagOf(item) == FavoritePlaceholderTag) {
        AddFavorite(lastGame_);
      } else if (TagOf(item) >= 0) {
        OkClicked();
      }
    });
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowPopup(at); });
    trees_[static_cast<std::size_t>(v)] = tree;
    views_->addWidget(tree);
  }

  previewBox_ = new QLabel(this);
  previewBox_->setObjectName(QStringLiteral("imgPreview"));
  previewBox_->setFixedSize(PreviewBoxWidth, PreviewBoxHeight);
  chkPreview_ = new QCheckBox(QStringLiteral("&Preview"), this);
  chkPreview_->setObjectName(QStringLiteral("chkPreview"));
  // Stores the switch at once, without waiting for OK, and redraws without the delay.
  // PrepareToShow blocks this signal while it restores the stored value.
  connect(chkPreview_, &QCheckBox::toggled, this, [this](bool on) {
    services_.profile->WriteString(setting::OpenPreviewGame.section, setting::OpenPreviewGame.key,
                                   on ? "Y" : "N");
    DrawPreview();
  });
  chkWonLost_ = new QCheckBox(QStringLiteral("Show &won and lost games"), this);
  chkWonLost_->setObjectName(QStringLiteral("chkShowWonLost"));
  chkWonLost_->setVisible(false);  // kept in Cfg.dat; this edition shows the plain pictures

  description_ = new QWidget(this);
  auto* grid = new QGridLayout(description_);
  grid->setContentsMargins(0, 0, 0, 0);
  lblName_ = new QLabel(description_);
  lblName_->setObjectName(QStringLiteral("lblGameName"));
  QFont bold = lblName_->font();
  bold.setBold(true);
  lblName_->setFont(bold);
  grid->addWidget(lblName_, 0, 0, 1, 3);
  // The order time, difficulty, skill, chance must match the words and pictures arrays in
  // Describe, which fill these rows by index.
  const char* captions[] = {"Game time:", "Difficulty:", "Skill or chance:", "Chance of winning:"};
  const char* names[] = {"lblTime", "lblDifficulty", "lblSkill", "lblChance"};
  // Grid row 0 holds the name, so these four take rows 1 to 4 and the decks and redeals lines
  // follow in 5 and 6.
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[row]), description_), row + 1, 0);
    classPictures_[static_cast<std::size_t>(row)] = new QLabel(description_);
    grid->addWidget(classPictures_[static_cast<std::size_t>(row)], row + 1, 1);
    classLabels_[static_cast<std::size_t>(row)] = new QLabel(description_);
    classLabels_[static_cast<std::size_t>(row)]->setObjectName(QString::fromLatin1(names[row]));
    grid->addWidget(classLabels_[static_cast<std::size_t>(row)], row + 1, 2);
  }
  lblDecks_ = new QLabel(description_);
  lblDecks_->setObjectName(QStringLiteral("lblDecks"));
  lblRedeals_ = new QLabel(description_);
  lblRedeals_->setObjectName(QStringLiteral("lblRedeals"));
  grid->addWidget(lblDecks_, 5, 0, 1, 3);
  grid->addWidget(lblRedeals_, 6, 0, 1, 3);
  grid->setColumnStretch(2, 1);

  tbRules_ = new QToolButton(this);
  tbRules_->setObjectName(QStringLiteral("tbRules"));
  tbRules_->setText(QStringLiteral("&Rules"));
  tbRules_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QImage rulesPicture;
  // The resource is TB_RULES_SMALL in the XP style and 2000_TB_RULES_SMALL otherwise; if it does
  // not load, the button keeps its text alone.
  if (services_.loader->LoadResourceBitmap(
          rulesPicture, std::string(services_.xpToolbarStyle ? "" : "2000_") + "TB_RULES_SMALL")) {
    tbRules_->setIcon(QIcon(QPixmap::fromImage(rulesPicture)));
  }
  connect(tbRules_, &QToolButton::clicked, this, [this] { RulesClicked(); });
  btnOk_ = new QPushButton(QStringLiteral("OK"), this);
  btnOk_->setObjectName(QStringLiteral("btnOK"));
  btnOk_->setDefault(true);
  connect(btnOk_, &QPushButton::clicked, this, [this] { OkClicked(); });
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* right = new QVBoxLayout;
  right->addWidget(previewBox_);
  right->addWidget(chkPreview_);
  right->addWidget(description_);
  right->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(views_, 1);
  body->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(tbRules_);
  buttons->addWidget(chkWonLost_);
  buttons->addStretch(1);
  buttons->setSpacing(5);
  buttons->addWidget(btnOk_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(switcher);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  resize(620, 440);
}

// ---- the lists ----

QIcon TfrmOpenGame::TypeIcon(int typeCode, int gameNumber) const {
  // An unknown type code gives an empty icon.
  const auto type = FindGameType(typeCode);
  if (!type) return {};
  std::string name(type->picture);
  // With a record present, the ending depends on played first and then on won: 0 played gives
  // _NOPLAYED, 5 played with 2 won gives _WIN, 5 played with 0 won gives _NOWIN. Without a record
  // the plain picture stays.
  if (ShowsWonAndLost() && services_.records != nullptr) {
    if (const auto record = services_.records->Record(gameNumber, Player())) {
      name += record->played == 0 ? "_NOPLAYED" : record->won > 0 ? "_WIN" : "_NOWIN";
    }
  }
  const auto icon = typeIcons_.find(name);
  return icon == typeIcons_.end() ? QIcon() : icon->second;
}

// Rebuilds a flat list in the order given. Clearing first lets it be called again for the same
// tree.
void TfrmOpenGame::FillList(QTreeWidget* tree, const std::vector<int>& games) {
  tree->clear();
  QList<QTreeWidgetItem*> items;
  for (int number : games) {
    const ChoiceGame* game = lists_->Find(number);
    // Favourites and recents come from the profile and may name a game that lists_ does not know;
    // such numbers are left out of the view.
    if (game == nullptr) continue;
    QTreeWidgetItem* item = MakeItem(Q(game->name), number);
    item->setIcon(0, TypeIcon(game->type, number));
    items.append(item);
  }
  tree->addTopLevelItems(items);
}

// Builds the whole skeleton of groups but no games. Nodes made with GroupItem are filled later by
// FillGroup; those made with MakeItem are mere folders whose children are added here.
void TfrmOpenGame::BuildGroupTree() {
  QTreeWidget* tree = Tree(GameView::GameGroups);
  tree->clear();
  // Returns the item it was given so that calls can be nested; without the TREE1 picture the item
  // simply has no icon.
  auto folder = [this](QTreeWidgetItem* item) {
    if (auto found = typeIcons_.find("TREE1"); found != typeIcons_.end())
      item->setIcon(0, found->second);
    return item;
  };
  QTreeWidgetItem* customized =
      folder(GroupItem(QStringLiteral("Customized games"), group_tag::CustomizedGames));
  // Replaces the folder icon set just above, with an empty one if the picture was not loaded.
  customized->setIcon(0, typeIcons_.count("TREE5_CUSTOMIZED_GAMES")
                             ? typeIcons_.at("TREE5_CUSTOMIZED_GAMES")
                             : QIcon());
  QTreeWidgetItem* types = folder(MakeItem(QStringLiteral("Game Type"), group_tag::GameType));
  for (const GameType& type : GameTypes) {
    // A type with group tag 0 gets no group of its own in the tree.
    if (type.groupTag == 0) continue;
    QTreeWidgetItem* group = GroupItem(Q(std::string(type.caption)), type.groupTag);
    // The -1 stands for no particular game, since the icon belongs to the type.
    group->setIcon(0, TypeIcon(type.typeCode, -1));
    types->addChild(group);
  }
  QTreeWidgetItem* features = folder(MakeItem(QStringLiteral("Games by Features"), FeaturesTag));
  for (const FeatureFamily& family : FeatureFamilies()) {
    QTreeWidgetItem* node = folder(MakeItem(Q(std::string(family.caption)), family.tag));
    for (const FeatureGroup& group : family.groups)
      node->addChild(folder(GroupItem(Q(std::string(group.caption)), group.tag)));
    features->addChild(node);
  }
  QTreeWidgetItem* other = folder(MakeItem(QStringLiteral("Other Groups"), group_tag::OtherGroups));
  other->addChild(folder(GroupItem(QStringLiteral("Original games"), group_tag::OriginalGames)));
  other->addChild(
      folder(GroupItem(QStringLiteral("Games for Children"), group_tag::GamesForChildren)));
  QTreeWidgetItem* fresh = folder(GroupItem(QStringLiteral("New games"), group_tag::NewGames));
  tree->addTopLevelItems({customized, types, features, other, fresh});
}

void TfrmOpenGame::FillGroup(QTreeWidgetItem* group) {
  // Goes on only while the single child is the placeholder. A filled group or a plain folder fails
  // this test, so opening it again does not add its rows twice.
  if (group->childCount() != 1 || TagOf(group->child(0)) != group_tag::Placeholder) return;
  const int tag = TagOf(group);
  std::vector<int> games;
  // The type groups are tried first, then the two special tags. Whatever remains, including the
  // original games and the games for children, is looked up as a feature group.
  if (const auto type = FindGameTypeGroup(tag)) {
    games = lists_->OfType(type->typeCode);
  } else if (tag == group_tag::NewGames) {
    games = lists_->NewGames();
  } else if (tag == group_tag::CustomizedGames) {
    // This edition keeps no customized games.
    delete group->takeChild(0);
    // The hint takes the placeholder's place, so later openings stop at the test above.
    group->addChild(
        MakeItem(QStringLiteral("(How to customize a game)"), group_tag::HowToCustomize));
    return;
  } else {
    games = lists_->InFeatureGroup(tag);
  }
  if (games.empty()) {
    // The placeholder stays and just gets a text, so the next opening looks the group up again.
    group->child(0)->setText(0, QStringLiteral("(No games in this group)"));
    return;
  }
  // takeChild hands the item over to the caller, so it has to be deleted here.
  delete group->takeChild(0);
  for (int number : games) {
    // The numbers come from lists_ itself, so each is taken to be found there; FillList has to
    // check because it also gets stored numbers.
    const ChoiceGame* game = lists_->Find(number);
    QTreeWidgetItem* item = MakeItem(Q(game->name), number);
    item->setIcon(0, TypeIcon(game->type, number));
    group->addChild(item);
  }
}

// Fills a view unless its flag says it is done. To have a list read anew, clear its flag in built_
// and call this or ShowView.
void TfrmOpenGame::BuildView(GameView view) {
  const auto index = static_cast<std::size_t>(view);
  if (built_[index]) return;
  built_[index] = true;
  QTreeWidget* tree = trees_[index];
  switch (view) {
    case GameView::AllGames: FillList(tree, lists_->Alphabetical()); break;
    case GameView::GameGroups: BuildGroupTree(); break;
    case GameView::Selected: FillList(tree, lists_->Selected()); break;
    case GameView::Favorites:
      FillList(tree, ReadGameList(*services_.profile, GameList::Favorites));
      // Added after the games, so the hint is the last row and is there even when no favourites
      // are stored.
      tree->addTopLevelItem(
          MakeItem(QStringLiteral("(Double click to add a game)"), FavoritePlaceholderTag));
      break;
    case GameView::Recents:
      FillList(tree, ReadGameList(*services_.profile, GameList::Recents));
      break;
  }
}

// Switches to a view and carries the selection over. It does not store the view; only a click on
// the toolbar and OkClicked do that.
void TfrmOpenGame::ShowView(GameView view) {
  // Must come before BuildView: filling a tree can change its current item, and Describe then
  // reads the tree of shownView_.
  shownView_ = view;
  BuildView(view);
  views_->setCurrentWidget(Tree(view));
  for (QAction* action : findChild<QToolBar*>(QStringLiteral("pnlToolbar"))->actions()) {
    action->setChecked(action->data().toInt() == static_cast<int>(view));
  }
  const int current = std::atoi(services_.table->Read(pos::GameNumber).c_str());
  // Right after PrepareToShow lastGame_ is -1 and the game on the table is selected; later the
  // game described last is followed from view to view.
  SelectGame(lastGame_ >= 0 ? lastGame_ : current);
  // If the tree already had this item as its current one, no signal came, and the labels would
  // still show the previous view's selection.
  Describe();
}

// Searches the shown tree, collapsed branches included, and returns the first match or nullptr.
// Games in groups not opened yet have no rows and are not found.
QTreeWidgetItem* TfrmOpenGame::GameItem(int number) const {
  QTreeWidget* tree = Tree(shownView_);
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    if (TagOf(*it) == number) return *it;
  }
  return nullptr;
}

void TfrmOpenGame::SelectGame(int number) {
  QTreeWidget* tree = Tree(shownView_);
  if (number < 0) return;
  // In the group tree the game is found in its type group.
  if (shownView_ == GameView::GameGroups && GameItem(number) == nullptr) {
    // Reached when no filled group holds the game. Opening the group of its type makes FillGroup
    // add the rows, so the second GameItem call below can find it.
    const ChoiceGame* game = lists_->Find(number);
    const auto type = game ? FindGameType(game->type) : std::nullopt;
    for (QTreeWidgetItemIterator it(tree); type && *it; ++it) {
      if (TagOf(*it) != type->groupTag) continue;
      (*it)->parent()->setExpanded(true);
      (*it)->setExpanded(true);
      // Leaves at once, because the opening has just changed the rows the iterator was walking
      // over.
      break;
    }
  }
  // A game missing from this view, such as one that is no favourite, leaves the selection as it
  // was.
  if (QTreeWidgetItem* item = GameItem(number)) {
    tree->setCurrentItem(item);
    tree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
  }
}

// Gives -1 for no selection, for groups and for hint rows, so callers need just one test.
int TfrmOpenGame::SelectedGame() const {
  const int tag = TagOf(Tree(shownView_)->currentItem());
  return tag >= 0 ? tag : -1;
}

// ---- describing the selected game ----

void TfrmOpenGame::Describe() {
  // Runs on each change of the current row and at the end of ShowView. The presence of a
  // description decides whether OK and Rules can be used.
  const int game = SelectedGame();
  const auto description = game >= 0 ? lists_->Describe(game) : std::nullopt;
  description_->setVisible(description.has_value());
  btnOk_->setEnabled(description.has_value());
  tbRules_->setEnabled(description.has_value());
  mnuRules_->setEnabled(description.has_value());
  if (!description) {
    // A draw may still be pending for the game just left; it is dropped and the empty preview is
    // shown without delay.
    previewTimer_.stop();
    DrawPreview();  // the bare cloth
    return;
  }
  // Set only for a described game, so passing over a group or the hint row keeps the last real
  // game for AddFavorite and ShowView.
  lastGame_ = game;
  lblName_->setText(Q(description->name));
  lblDecks_->setText(QStringLiteral("Decks: %1").arg(description->decks));
  lblRedeals_->setText(QStringLiteral("Redeals: ") + Q(description->redeals));
  const std::array<std::string, 4> words{description->time, description->difficulty,
                                         description->skill, description->chance};
  // Customized games have no classes to show and get the same neutral picture in each of the four
  // rows.
  const std::array<const char*, 4> pictures{
      description->customized ? "PROG_DISABLED"
                              : PictureAt(TimePictures, description->classes.time),
      description->customized ? "PROG_DISABLED"
                              : PictureAt(DifficultyPictures, description->classes.difficulty),
      description->customized ? "PROG_DISABLED"
                              : PictureAt(SkillPictures, description->classes.skill),
      description->customized ? "PROG_DISABLED"
                              : PictureAt(ChancePictures, description->classes.chance)};
  for (std::size_t row = 0; row < 4; ++row) {
    classLabels_[row]->setText(Q(words[row]));
    QImage picture;
    // Without a picture name the image stays null, which clears the picture of the previous game.
    if (pictures[row] != nullptr) services_.loader->LoadResourceBitmap(picture, pictures[row]);
    classPictures_[row]->setPixmap(QPixmap::fromImage(picture));
  }
  // Starting a running timer begins its interval again.
  if (chkPreview_->isChecked()) previewTimer_.start();
}

// Called by the timer, by the preview switch and by Describe when no game is selected; in that
// last case the painter gets -1 as the game.
void TfrmOpenGame::DrawPreview() {
  const int game = SelectedGame();
  if (!chkPreview_->isChecked()) {
    previewBox_->clear();
    return;
  }
  const QImage background = services_.background ? services_.background() : QImage();
  previewBox_->setPixmap(QPixmap::fromImage(painter_->Draw(game, previewBox_->size(), background)));
  if (services_.onPreviewDrawn && game >= 0) {
    // repaint draws immediately, whereas setPixmap alone waits for the event loop, so the callback
    // finds the new picture already on screen. It gets the box's top left corner in screen
    // coordinates.
    previewBox_->repaint();
    services_.onPreviewDrawn(game, previewBox_->mapToGlobal(QPoint(0, 0)));
  }
}

// ---- the commands ----

void TfrmOpenGame::OkClicked() {
  const int game = SelectedGame();
  // A double click can bring us here as well as the button, so the selection is checked again.
  if (game < 0 || !lists_->Describe(game)) {
    services_.messages->InfoMessage(std::string(OpenGameCaption));
    Tree(shownView_)->setFocus();
    return;
  }
  std::string refusal;
  // Without a width callback a screen of 1024 pixels is assumed.
  const int width = services_.screenWidth ? services_.screenWidth() : 1024;
  // On refusal the reason is shown and the dialog stays open with nothing written.
  if (!CanPlayOnScreen(services_.table->mainGame, game, width, &refusal)) {
    services_.messages->InfoMessage(refusal);
    return;
  }
  chosenNumber_ = game;
  chosenName_ = lists_->Describe(game)->name;
  QTreeWidgetItem* item = Tree(shownView_)->currentItem();
  // -30 marks a row without a parent. The third row of a flat list is stored as parent -30,
  // position 2; the third game in a group as that group's tag and position 2.
  const int parentTag = item->parent() ? TagOf(item->parent()) : -30;
  const int position = item->parent() ? item->parent()->indexOfChild(item)
                                      : Tree(shownView_)->indexOfTopLevelItem(item);
  ProfileFile& profile = *services_.profile;
  profile.WriteEntries(
      {{"Preference", "Game", std::to_string(game)},
       {"Preference", "Game_Name", chosenName_},
       {"Preference", "Game_TreeNum", std::to_string(parentTag)},
       {"Preference", "Game_TreePos", std::to_string(position)},
       {"Preference", "Game_TreeType", std::to_string(static_cast<int>(shownView_))},
       {"Preference", "Open_Show_Won_Lost", chkWonLost_->isChecked() ? "Y" : "N"}});
  WriteGameList(profile, GameList::Recents,
                WithRecent(ReadGameList(profile, GameList::Recents), game));
  // The recents list has just changed, so the view is filled anew the next time it is shown.
  built_[static_cast<std::size_t>(GameView::Recents)] = false;
  // Set before closing, since Choose returns this flag as soon as exec ends.
  chosen_ = true;
  hide();
  accept();
}

void TfrmOpenGame::RulesClicked() {
  const int game = SelectedGame();
  if (game < 0) {
    services_.messages->InfoMessage(std::string(SelectAGame));
    return;
  }
  // Customized games have no rules page of their own.
  if (game >= FirstNonCatalogueNumber) return;
  if (services_.showRules) services_.showRules(game);
}

void TfrmOpenGame::AddFavorite(int gameNumber) {
  // lastGame_ is -1 until a game has been described, so the hint row can arrive here without a
  // game.
  if (gameNumber < 0 || lists_->Find(gameNumber) == nullptr) {
    services_.messages->InfoMessage(std::string(SelectAGame));
    return;
  }
  ProfileFile& profile = *services_.profile;
  WriteGameList(profile, GameList::Favorites,
                WithFavorite(ReadGameList(profile, GameList::Favorites), gameNumber));
  built_[static_cast<std::size_t>(GameView::Favorites)] = false;
  // Shown, the list is refilled at once and the last game is selected again; hidden, the cleared
  // flag is enough.
  if (shownView_ == GameView::Favorites) ShowView(GameView::Favorites);
}

void TfrmOpenGame::ShowPopup(const QPoint& at) {
  // The menu speaks of the node under the pointer.
  if (QTreeWidgetItem* item = Tree(shownView_)->itemAt(at)) Tree(shownView_)->setCurrentItem(item);
  // Making the row current has already run Describe, which set the state of the Rules entry; the
  // favourites entry is handled here.
  const bool onGame = SelectedGame() >= 0;
  mnuFavorite_->setText(shownView_ == GameView::Favorites
                            ? QStringLiteral("&Remove from favourites")
                            : QStringLiteral("Add to &favourites"));
  mnuFavorite_->setEnabled(onGame);
  // The position comes in viewport coordinates, so it must be mapped from the viewport and not
  // from the tree's frame.
  popup_->popup(Tree(shownView_)->viewport()->mapToGlobal(at));
}

// Renews the icon after a game's record has changed. The search goes on after a match because one
// game can stand in several groups and views; rows not made yet get their icon when they are
// filled.
void TfrmOpenGame::RefreshGame(int gameNumber) {
  const ChoiceGame* game = lists_->Find(gameNumber);
  if (game == nullptr) return;
  for (QTreeWidget* tree : trees_) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      if (TagOf(*it) == gameNumber) (*it)->setIcon(0, TypeIcon(game->type, gameNumber));
    }
  }
}

// The box is hidden, so its state comes from the entry read in PrepareToShow. The null test covers
// calls made before the widgets exist.
bool TfrmOpenGame::ShowsWonAndLost() const {
  return chkWonLost_ != nullptr && chkWonLost_->isChecked();
}

// Trailing blanks are dropped, so a padded name and a bare one compare equal in PrepareToShow.
std::string TfrmOpenGame::Player() const {
  return TrimRightBlanks(services_.table->Read(pos::PlayerName));
}

// ---- showing and closing ----

void TfrmOpenGame::PrepareToShow() {
  // Clears the last run's result, so Cancel makes Choose return false, and forgets the last game,
  // so ShowView starts from the one on the table.
  chosen_ = false;
  lastGame_ = -1;
  const ProfileFile& profile = *services_.profile;
  // The toggled handler would write the value straight back to the profile and draw a preview
  // before the view is ready.
  chkPreview_->blockSignals(true);
  chkPreview_->setChecked(profile.ReadString(setting::OpenPreviewGame.section,
                                             setting::OpenPreviewGame.key, "Y") != "N");
  chkPreview_->blockSignals(false);
  // Read the other way round from the preview switch: here just "Y" turns it on, and a missing
  // entry means off.
  chkWonLost_->setChecked(profile.ReadString(setting::OpenShowWonLost.section,
                                             setting::OpenShowWonLost.key, "N") == "Y");
  // Another player sees his own won and lost games: the lists are built again.
  if (Player() != builtFor_) {
    // Clears the flags of all views, as icons may depend on the player's record; the trees are
    // refilled when next shown.
    built_.fill(false);
    builtFor_ = Player();
  }
  int view = profile.ReadInteger(setting::GameTreeType.section, setting::GameTreeType.key, 0);
  // A stored number outside the views, such as -1 or 7, falls back to view 0 before it is used as
  // an index.
  if (view < 0 || view >= GameViewCount) view = 0;
  ShowView(static_cast<GameView>(view));
  Tree(shownView_)->setFocus();
}

bool TfrmOpenGame::Choose() {
  PrepareToShow();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // The difference of the two centres is the top left corner. A 620 by 440 dialog on a 640 by
    // 480 screen at the origin gets (319, 239) - (309, 219) = (10, 20), and as 480 is below 500 it
    // is raised to (10, 11).
    QPoint at = area.center() - rect().center();
    if (area.height() < LowScreenHeight) at.ry() -= LowScreenRaise;
    move(at);
  }
  // Modal to the main window only: the help window opened from here stays usable.
  setWindowModality(Qt::WindowModal);
  // Blocks until the dialog closes; its own result code is not used, as chosen_ tells whether a
  // game was taken.
  exec();
  return chosen_;
}

void TfrmOpenGame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // PrepareToShow set the focus while the window was still hidden; this puts it on the list again
  // once the dialog is shown.
  Tree(shownView_)->setFocus();
}

void TfrmOpenGame::hideEvent(QHideEvent* event) {
  // Otherwise a pending timer could still draw, and call onPreviewDrawn, after the dialog has
  // gone.
  previewTimer_.stop();
  QDialog::hideEvent(event);
}

QLabel* TfrmOpenGame::DescriptionLabel(const char* objectName) const {
  // Finds labels by the object names given in CreateWidgets, such as lblTime; an unknown name
  // gives nullptr.
  return findChild<QLabel*>(QString::fromLatin1(objectName));
}

}  // namespace quillon
