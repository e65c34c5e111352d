/*
 * Shows the session's harmonics in a sortable table and turns typed cells and button clicks into
 * calls on the session. Refresh copies the readouts into the cells, each with a number to sort by
 * beside its text; Edited completes a typed value with the row's stored numbers and refreshes
 * again. Sorting moves rows about, so a row is known by the harmonic number it stores, not by its
 * position.
 */
#include "app/harmonic_table.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "app/error_box.hpp"

namespace fourier {
namespace {

constexpr int kRows = 127;
// The value a cell sorts by: a number, not its text.
constexpr int kSortRole = Qt::UserRole;

class NumberItem : public QTableWidgetItem {
 public:
  // As text "10" would sort before "9"; the stored numbers put 9 first. A phase shown as a dash
  // sorts as 0.
  bool operator<(const QTableWidgetItem& other) const override {
    return data(kSortRole).toDouble() < other.data(kSortRole).toDouble();
  }
};

// Numbers are typed as the user's locale writes them (a decimal comma in Polish), to any
// precision. (Mnemonics here keep clear of the lesson's buttons and of the menus.)
class NumberDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The validator belongs to the editor and goes with it. It lets a minus through in both columns,
  // since a phase may be negative; Edited is what refuses a negative amplitude.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* editor = new QLineEdit(parent);
    auto* validator = new QDoubleValidator(editor);
    validator->setNotation(QDoubleValidator::StandardNotation);
    editor->setValidator(validator);
    return editor;
  }
};

}  // namespace

HarmonicTable::HarmonicTable(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  Table = new QTableWidget(kRows, kColumnCount, this);
  Table->verticalHeader()->hide();
  Table->setItemDelegate(new NumberDelegate(Table));
  Table->setSelectionBehavior(QAbstractItemView::SelectItems);
  Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new NumberItem;
      if (column != kAmplitude && column != kPhase) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Table->setItem(row, column, item);
    }
  }
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Switched on after the cells are filled: with sorting on, setItem could move a row before its
  // other cells were set.
  Table->setSortingEnabled(true);
  Table->sortByColumn(kHarmonic, Qt::AscendingOrder);

  OnlyPresent = new QCheckBox(this);
  Clear = new QPushButton(this);
  Terms = new QSpinBox(this);
  Terms->setRange(1, kRows);
  Keep = new QPushButton(this);
  SeriesChoice = new QComboBox(this);
  // Three empty places for Retranslate to name. The index is cast to Series when building, so the
  // entries must keep the enumerators' order.
  SeriesChoice->addItems({QString(), QString(), QString()});
  Build = new QPushButton(this);
  ScaleNote = new QLabel(this);
  ScaleNote->setWordWrap(true);

  auto* terms = new QHBoxLayout;
  terms->addWidget(Terms);
  terms->addWidget(Keep);
  terms->addWidget(Clear);
  auto* series = new QHBoxLayout;
  series->addWidget(SeriesChoice, 1);
  series->addWidget(Build);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OnlyPresent);
  layout->addWidget(Table, 1);
  layout->addLayout(terms);
  layout->addLayout(series);
  layout->addWidget(ScaleNote);

  connect(Table, &QTableWidget::itemChanged, this, &HarmonicTable::Edited);
  connect(OnlyPresent, &QCheckBox::toggled, this, &HarmonicTable::ShowOnlyPresent);
  connect(Clear, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.ClearSpectrum(); }); });
  connect(Keep, &QPushButton::clicked, this, [this] { RunGuarded([this] { session_.KeepFirstTerms(Terms->value()); }); });
  const auto build = [this] {
    RunGuarded([this] { session_.BuildSeries(static_cast<Series>(SeriesChoice->currentIndex()), Terms->value()); });
  };
  connect(Build, &QPushButton::clicked, this, build);
  Retranslate();
  Refresh();
}

void HarmonicTable::Retranslate() {
  Table->setHorizontalHeaderLabels({tr("Harmoniczna"), tr("Okres"), tr("Amplituda"), tr("Faza [°]")});
  OnlyPresent->setText(tr("Tylko obecne &harmoniczne"));
  Clear->setText(tr("Wyczyść w&idmo"));
  Clear->setToolTip(tr("Wszystkie harmoniczne i średnia równe 0: puste widmo do budowania"));
  Terms->setPrefix(tr("wyrazy: "));
  Keep->setText(tr("Zostaw pie&rwsze"));
  Keep->setToolTip(tr("Zostawia tyle pierwszych niezerowych harmonicznych, ile wyrazów wybrano"));
  SeriesChoice->setItemText(static_cast<int>(Series::Square), tr("Szereg fali prostokątnej"));
  SeriesChoice->setItemText(static_cast<int>(Series::Sawtooth), tr("Szereg fali piłokształtnej"));
  SeriesChoice->setItemText(static_cast<int>(Series::Triangle), tr("Szereg fali trójkątnej"));
  Build->setText(tr("Zb&uduj"));
  Build->setToolTip(tr("Sygnał z pierwszych wyrazów szeregu, dokładnie"));
  // The scale note and the column widths, measured from the titles, depend on the language too.
  Refresh();
}

void HarmonicTable::Refresh() {
  // The writes below emit itemChanged; without this flag Edited would take them for typing and
  // call Refresh again from inside it.
  refreshing_ = true;
  Table->setSortingEnabled(false);  // rows stay where they are while their values change
  const std::vector<Readout> readouts = HarmonicReadouts(session_.State());
  const QLocale locale;
  for (int row = 0; row < kRows; ++row) {
    // On the first run the rows store no number yet and take 1 to 127 from their place; later each
    // keeps its own. With harmonic 3 sorted to the top, row 0 gives h = 3 and reads readouts[2].
    const int h = Table->item(row, kHarmonic)->data(kSortRole).isValid()
                      ? Table->item(row, kHarmonic)->data(kSortRole).toInt()
                      : row + 1;
    const Readout& r = readouts[static_cast<std::size_t>(h - 1)];
    // The number is stored unrounded beside the rounded text. Edited takes the value that was not
    // typed from here, so changing a phase does not round the amplitude to six places.
    const auto set = [&](int column, double value, const QString& text) {
      QTableWidgetItem* item = Table->item(row, column);
      item->setData(kSortRole, value);
      item->setText(text);
    };
    set(kHarmonic, h, QString::number(h));
    set(kPeriod, 256.0 / h, locale.toString(256.0 / h, 'f', 2));
    set(kAmplitude, r.Amplitude, r.Measured ? locale.toString(r.Amplitude, 'f', 6) : QStringLiteral("—"));
    set(kPhase, r.Phased ? r.PhaseDegrees : 0.0,
        r.Phased ? locale.toString(r.PhaseDegrees, 'f', 2) : QStringLiteral("—"));
    // Marks the harmonic as there for ShowOnlyPresent; having a phase is what counts.
    Table->item(row, kHarmonic)->setData(Qt::UserRole + 1, r.Phased);
  }
  // Sorts again at once by the chosen column. ShowOnlyPresent hides by row, so it comes after the
  // rows have settled.
  Table->setSortingEnabled(true);
  ShowOnlyPresent();
  // Wide enough for every column's title and numbers.
  int width = Table->frameWidth() * 2 + Table->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < kColumnCount; ++column) {
    // The longest number a column holds, in the table's font, with the cell's margins.
    static const char* const kWidest[] = {"127", "256,00", "-0,000000", "-180,00"};
    const int number = Table->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidest[column])) + 24;
    width += std::max(Table->horizontalHeader()->sectionSizeHint(column), number);
  }
  // The columns stretch and the horizontal scroll bar is off, so a narrower table would have no
  // way to show what does not fit.
  Table->setMinimumWidth(width);
  ScaleNote->setText(session_.Normalizes()
                         ? tr("Kliknięcia i klawisze normalizują sygnał do zakresu 5; wartości wpisane tu są dokładne.")
                         : tr("Skala zachowana: kliknięcia i klawisze zmieniają tylko jedną harmoniczną."));
  refreshing_ = false;
}

void HarmonicTable::ShowOnlyPresent() {
  for (int row = 0; row < kRows; ++row) {
    const bool present = Table->item(row, kHarmonic)->data(Qt::UserRole + 1).toBool();
    Table->setRowHidden(row, OnlyPresent->isChecked() && !present);
  }
}

// Builds the full pair from one typed cell: typing 45 as the phase of harmonic 5, whose amplitude
// is 1.25, sends (5, 1.25, 45). A harmonic without a phase stores 0, so an amplitude typed for it
// goes in with phase 0.
void HarmonicTable::Edited(QTableWidgetItem* item) {
  if (refreshing_) return;
  const int row = item->row();
  const int h = Table->item(row, kHarmonic)->data(kSortRole).toInt();
  bool ok = false;
  const double typed = QLocale().toDouble(item->text(), &ok);
  const double amplitude = item->column() == kAmplitude ? typed : Table->item(row, kAmplitude)->data(kSortRole).toDouble();
  const double phase = item->column() == kPhase ? typed : Table->item(row, kPhase)->data(kSortRole).toDouble();
  if (ok && amplitude >= 0) {
    RunGuarded([&] { session_.SetHarmonicExactly(h, amplitude, phase); });
  }
  Refresh();  // what was typed and refused goes back to the value it has
}

}  // namespace fourier
