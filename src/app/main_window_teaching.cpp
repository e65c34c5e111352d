// The main window's teaching around the lesson: the harmonic table, normalising, windows and
// axes in the Widok menu; the challenge and the guided lessons in the Lekcje menu.

#include <QDateTime>
#include <QFontMetrics>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/error_box.hpp"
#include "app/guided_lessons.hpp"
#include "app/main_window.hpp"

namespace fourier {

void MainWindow::CreateTeachingViews() {
  MenuWidok->addSeparator();
  ActionNormalizuj = MenuWidok->addAction(QString());
  ActionNormalizuj->setCheckable(true);
  ActionNormalizuj->setChecked(true);
  connect(ActionNormalizuj, &QAction::toggled, this, [this](bool normalize) {
    Form->Lesson().SetNormalize(normalize);
    if (Harmonics != nullptr) Harmonics->Refresh();
  });
  MenuOkno = MenuWidok->addMenu(QString());
  auto* windows = new QActionGroup(this);
  for (const WindowFunction window :
       {WindowFunction::Rectangular, WindowFunction::Hann, WindowFunction::Hamming, WindowFunction::Blackman}) {
    QAction* action = MenuOkno->addAction(QString());
    action->setCheckable(true);
    action->setActionGroup(windows);
    action->setChecked(window == WindowFunction::Rectangular);
    connect(action, &QAction::triggered, this,
            [this, window] { RunGuarded([this, window] { Form->Lesson().SetWindow(window); }); });
  }
  ActionOsie = MenuWidok->addAction(QString());
  ActionOsie->setCheckable(true);
  connect(ActionOsie, &QAction::toggled, this, [this](bool shown) {
    const int digit = QFontMetrics(PaintBox::OverlayFont()).horizontalAdvance(QLatin1Char('0'));
    RunGuarded([&] { Form->Lesson().SetAxes(shown, digit); });
  });
  // The table itself, 508 cells and their texts, is a sixth of the program's start: it is made
  // when the dock is first shown, not before the first frame.
  HarmonicsDock = new QDockWidget(this);
  HarmonicsDock->setObjectName(QStringLiteral("harmonics"));
  addDockWidget(Qt::RightDockWidgetArea, HarmonicsDock);
  HarmonicsDock->hide();
  connect(HarmonicsDock, &QDockWidget::visibilityChanged, this, [this](bool shown) {
    if (shown) HarmonicsTable().Refresh();
  });
  ActionHarmoniczne = HarmonicsDock->toggleViewAction();
  connect(ActionHarmoniczne, &QAction::toggled, this, [this](bool shown) {
    // Before the dock shows: the table is made, and room for it, first.
    if (shown) HarmonicsTable();
    MakeRoomFor(HarmonicsDock, shown);
  });
  ActionHarmoniczne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  MenuWidok->addAction(ActionHarmoniczne);
  MenuWidok->addSeparator();

}

void MainWindow::CreateLessonsMenu() {
  MenuLekcje = menuBar()->addMenu(QString());
  ActionWyzwanie = MenuLekcje->addAction(QString());
  ActionWyzwanie->setCheckable(true);
  connect(ActionWyzwanie, &QAction::triggered, this, [this](bool start) {
    RunGuarded([&] {
      Session& lesson = Form->Lesson();
      if (start) {
        lesson.StartChallenge(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()));
      } else {
        lesson.EndChallenge();
      }
    });
    ShowChallenge();
  });
  ActionNastepny = MenuLekcje->addAction(QString());
  ActionNastepny->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(ActionNastepny, &QAction::triggered, this, [this] {
    RunGuarded([this] { Form->Lesson().NextLevel(); });
    ShowChallenge();
  });

  // The score stands beside the window, not in the status bar, whose room the readouts need.
  ChallengeDock = new QDockWidget(this);
  ChallengeDock->setObjectName(QStringLiteral("challenge"));
  // Left by unticking Lekcje → Wyzwanie, not by closing the panel, which would hide the score.
  ChallengeDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  auto* challenge = new QWidget(ChallengeDock);
  auto* challengeLayout = new QVBoxLayout(challenge);
  ChallengeScore = new QLabel(challenge);
  ChallengeScore->setWordWrap(true);
  ChallengeScore->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ChallengeScore->setMinimumWidth(160);
  // The score changes with every edit: its words wrap within the panel and never widen it, or
  // the lesson's window would shrink under a drag.
  QSizePolicy scorePolicy = ChallengeScore->sizePolicy();  // keeps the word wrap's height for width
  scorePolicy.setHorizontalPolicy(QSizePolicy::Ignored);
  ChallengeScore->setSizePolicy(scorePolicy);
  ChallengeNext = new QPushButton(challenge);
  connect(ChallengeNext, &QPushButton::clicked, ActionNastepny, &QAction::trigger);
  challengeLayout->addWidget(ChallengeScore);
  challengeLayout->addWidget(ChallengeNext);
  challengeLayout->addStretch(1);
  ChallengeDock->setWidget(challenge);
  addDockWidget(Qt::RightDockWidgetArea, ChallengeDock);
  ChallengeDock->hide();

  MenuLekcje->addSeparator();
  LessonDock = new QDockWidget(this);
  LessonDock->setObjectName(QStringLiteral("lesson"));
  Lesson = new LessonPanel(Form->Lesson(), Form, LessonDock);
  LessonDock->setWidget(Lesson);
  addDockWidget(Qt::RightDockWidgetArea, LessonDock);
  LessonDock->hide();
  connect(Form, &TF_FFT::lessonChanged, this, [this] {
    Lesson->Refresh();
    ShowDock(LessonDock, Form->Lesson().CurrentLesson() != nullptr);
  });
  OfferLessons();

}

void MainWindow::RetranslateTeaching() {
  ActionNormalizuj->setText(tr("&Normalizuj sygnał po edycji"));
  ActionNormalizuj->setStatusTip(tr("Po kliknięciu lub klawiszu sygnał wraca do zakresu 5; bez tego zmienia się tylko jedna harmoniczna"));
  ActionHarmoniczne->setText(tr("&Harmoniczne"));
  ActionOsie->setText(tr("&Osie"));
  MenuOkno->setTitle(tr("O&kno"));
  const QList<QAction*> windows = MenuOkno->actions();
  windows[0]->setText(tr("&prostokątne"));
  windows[1]->setText(tr("&Hann"));
  windows[2]->setText(tr("Ha&mming"));
  windows[3]->setText(tr("&Blackman"));
  ActionOsie->setStatusTip(tr("Skale wartości, numery harmonicznych, znaczniki fazy i poziomu oraz sygnał sprzed ostatniej zmiany, nad obrazem"));
  HarmonicsDock->setWindowTitle(tr("Harmoniczne"));
  if (Harmonics != nullptr) Harmonics->Retranslate();
  MenuLekcje->setTitle(tr("&Lekcje"));
  ActionWyzwanie->setText(tr("&Wyzwanie"));
  ActionWyzwanie->setStatusTip(tr("Zbuduj sygnał narysowany na szaro, zaczynając od płaskiego widma"));
  ActionNastepny->setText(tr("&Następny poziom"));
  ChallengeDock->setWindowTitle(tr("Wyzwanie"));
  ChallengeNext->setText(tr("&Następny poziom"));
  const QList<QAction*> entries = MenuLekcje->actions();
  for (std::size_t n = 0; n < Lessons.size(); ++n) {
    entries[static_cast<qsizetype>(n) + 3]->setText(LessonText(Lessons[n].Title));  // after the challenge's two and a line
  }
  LessonDock->setWindowTitle(tr("Lekcja"));
  Lesson->Retranslate();
  ShowChallenge();
}

void MainWindow::ShowChallenge() {
  if (ChallengeScore == nullptr || ActionWyzwanie == nullptr) return;  // the menus come first
  const Session& lesson = Form->Lesson();
  ActionWyzwanie->setChecked(lesson.InChallenge());
  // A challenge keeps the signal's scale whatever the menu said, and gives the choice back after.
  if (ActionNormalizuj->isChecked() != lesson.Normalizes()) {
    const QSignalBlocker quiet(ActionNormalizuj);
    ActionNormalizuj->setChecked(lesson.Normalizes());
    if (Harmonics != nullptr) Harmonics->Refresh();
  }
  ActionNormalizuj->setEnabled(!lesson.InChallenge());
  const ChallengeTarget* target = lesson.Target();
  if (target == nullptr) {
    ActionNastepny->setEnabled(false);
    ChallengeScore->clear();
    ShowDock(ChallengeDock, false);
    return;
  }
  const fourier::ChallengeScore score = lesson.Score();
  ActionNastepny->setEnabled(score.Solved);
  ChallengeNext->setEnabled(score.Solved);
  QString kind;
  switch (target->What) {
    case ChallengeTarget::Kind::Square: kind = tr("fala prostokątna"); break;
    case ChallengeTarget::Kind::Sawtooth: kind = tr("piła"); break;
    case ChallengeTarget::Kind::Triangle: kind = tr("trójkąt"); break;
    case ChallengeTarget::Kind::Sum: kind = tr("suma harmonicznych"); break;
  }
  // Far from the target the error can be any size: a few digits then, not fifty.
  const QString error = score.ErrorPercent < 10000 ? QLocale().toString(score.ErrorPercent, 'f', 1)
                                                   : QLocale().toString(score.ErrorPercent, 'g', 3);
  if (score.Solved) {
    ChallengeScore->setText(tr("Poziom %1 (%2) rozwiązany, błąd %3 %: Lekcje → Następny poziom")
                                .arg(target->Level)
                                .arg(kind, error));
  } else {
    QStringList wrong;
    for (const int h : score.Wrong) wrong << QString::number(h);
    if (wrong.size() > 8) wrong = wrong.mid(0, 8) << QStringLiteral("…");
    ChallengeScore->setText(tr("Poziom %1 (%2): błąd %3 %, do poprawy: %4")
                                .arg(target->Level)
                                .arg(kind, error, wrong.join(QStringLiteral(", "))));
  }
  ShowDock(ChallengeDock, true);
}

void MainWindow::OfferLessons() {
  FoundLessons found = LoadLessons(LessonFolders());
  Lessons = std::move(found.Lessons);
  LessonProblems = found.Problems;
  for (const QString& problem : LessonProblems) qWarning("%s", qPrintable(problem));
  for (std::size_t n = 0; n < Lessons.size(); ++n) {
    QAction* action = MenuLekcje->addAction(LessonText(Lessons[n].Title));
    connect(action, &QAction::triggered, this, [this, n] {
      RunGuarded([this, n] { Form->Lesson().StartLesson(Lessons[n]); });
    });
  }
  if (!LessonProblems.isEmpty()) statusBar()->showMessage(LessonProblems.join(QStringLiteral("; ")));
}

HarmonicTable& MainWindow::HarmonicsTable() {
  if (Harmonics == nullptr) {
    // Made in the window's language and showing the document: Retranslate and Refresh run in it.
    Harmonics = new HarmonicTable(Form->Lesson(), HarmonicsDock);
    HarmonicsDock->setWidget(Harmonics);
  }
  return *Harmonics;
}

void MainWindow::ShowDock(QDockWidget* dock, bool shown) {
  if (shown == dock->isVisible()) return;
  dock->setVisible(shown);
  MakeRoomFor(dock, shown);
}

void MainWindow::MakeRoomFor(QDockWidget* dock, bool shown) {
  // A panel comes beside the lesson's window rather than out of its room; the first panel on
  // that side brings the separator between them too.
  if (dock->isFloating() || isMaximized() || isFullScreen()) return;
  int room = dock->sizeHint().width();
  const QList<QDockWidget*> docks = findChildren<QDockWidget*>();
  const bool first = std::none_of(docks.begin(), docks.end(), [&](QDockWidget* other) {
    return other != dock && other->isVisible() && !other->isFloating() &&
           dockWidgetArea(other) == dockWidgetArea(dock);
  });
  if (first) room += style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
  // The window's least size counts the panels shown: this one goes before the window shrinks
  // (the dock's own action hides it only after telling), and the least size follows at once.
  if (!shown) dock->hide();
  layout()->activate();
  resize(width() + (shown ? room : -room), height());
}

}  // namespace fourier
