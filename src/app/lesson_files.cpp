/*
 * Opens and saves the lesson shown by the form and tells whether it has unsaved changes. path_ is
 * the file Save writes to and saved_ the content the lesson is compared with; both change after a
 * lesson has been shown or written, so a failed open or save leaves them as they were. Reading
 * goes through ReadOpenedFile and Show, writing through SaveTo, and Refresh then updates the
 * window's mark. Data files and recordings replace just the signal and keep path_ and saved_, so
 * they count as a change to the open lesson.
 */
#include "app/lesson_files.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <exception>

#include "app/error_box.hpp"
#include "app/export_files.hpp"
#include "app/file_reading.hpp"
#include "app/lesson_json.hpp"
#include "app/opened_file.hpp"
#include "app/span_dialog.hpp"
#include "dsp/period_signal.hpp"

namespace fourier {
namespace {

constexpr int kRecentCount = 8;
const char* const kRecentKey = "recentFiles";

// Compares the generators by the four members named here. A member added to GeneratorControls or
// SavedLesson must be added here too, or changing it would not count as unsaved.
bool SameLesson(const SavedLesson& a, const SavedLesson& b) {
  const auto same = [](const GeneratorControls& x, const GeneratorControls& y) {
    return x.Position == y.Position && x.Sine == y.Sine && x.Square == y.Square && x.Impulses == y.Impulses;
  };
  return a.Document == b.Document && same(a.Generator, b.Generator) && a.View == b.View;
}

}  // namespace

LessonFiles::LessonFiles(TF_FFT* form, QWidget* window) : QObject(window), form_(form), window_(window) {
  ActionOtworz = new QAction(this);
  ActionOtworz->setShortcut(QKeySequence::Open);
  ActionZapisz = new QAction(this);
  ActionZapisz->setShortcut(QKeySequence::Save);
  ActionZapiszJako = new QAction(this);
  ActionZapiszJako->setShortcut(QKeySequence::SaveAs);
  MenuOstatnie = new QMenu(window);
  connect(ActionOtworz, &QAction::triggered, this, [this] { RunGuarded([this] { AskToOpen(); }); });
  connect(ActionZapisz, &QAction::triggered, this, [this] { RunGuarded([this] { Save(); }); });
  connect(ActionZapiszJako, &QAction::triggered, this, [this] { RunGuarded([this] { SaveAs(); }); });
  // Whatever changes the lesson may make it differ from its file, or agree with it again.
  connect(form_, &TF_FFT::documentChanged, this, &LessonFiles::Refresh);
  connect(form_, &TF_FFT::historyChanged, this, &LessonFiles::Refresh);
  connect(form_->SB_T, &QScrollBar::valueChanged, this, &LessonFiles::Refresh);
  for (QRadioButton* button : {form_->RBs, form_->RBp, form_->RBt}) {
    connect(button, &QRadioButton::toggled, this, &LessonFiles::Refresh);
  }
  ShowRecent();
}

void LessonFiles::AddTo(QMenu* menu) {
  // Each insertion goes before this same action, so the entries come out at the top in the order
  // written. For an empty menu it is null and they are appended.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
  menu->insertAction(first, ActionOtworz);
  menu->insertMenu(first, MenuOstatnie);
  menu->insertAction(first, ActionZapisz);
  menu->insertAction(first, ActionZapiszJako);
  menu->insertSeparator(first);
}

void LessonFiles::Retranslate() {
  ActionOtworz->setText(tr("O&twórz..."));
  ActionZapisz->setText(tr("&Zapisz"));
  ActionZapiszJako->setText(tr("Zapisz j&ako..."));
  MenuOstatnie->setTitle(tr("Ostatnie p&liki"));
  emit titleChanged();
}

SavedLesson LessonFiles::Current() const {
  const Session& lesson = form_->Lesson();
  return {lesson.State(), lesson.Generator(), lesson.View()};
}

bool LessonFiles::Modified() const {
  // Compared by content, so a change taken back by hand counts as none. Without saved content, a
  // step that can be undone stands for a change.
  if (saved_) return !SameLesson(Current(), *saved_);
  return form_->Lesson().Steps().CanUndo();
}

QString LessonFiles::Title() const {
  const QString program = TF_FFT::tr("Transformacja Fouriera");
  // Qt shows [*] as an asterisk while the window is marked modified and as nothing otherwise.
  if (path_.isEmpty()) return program + QStringLiteral("[*]");
  return QStringLiteral("%1[*] — %2").arg(QFileInfo(path_).fileName(), program);
}

void LessonFiles::Refresh() {
  window_->setWindowModified(Modified());
  emit changed();
}

QStringList LessonFiles::Recent() const { return QSettings().value(QLatin1String(kRecentKey)).toStringList(); }

void LessonFiles::Remember(const QString& path) {
  QStringList recent = Recent();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // A path already listed moves to the front instead of appearing twice: reopening the third of
  // eight leaves eight, while a ninth file pushes the last one out.
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentCount) recent.removeLast();
  QSettings().setValue(QLatin1String(kRecentKey), recent);
  folder_ = QFileInfo(absolute).absolutePath();
  ShowRecent();
}

void LessonFiles::ShowRecent() {
  MenuOstatnie->clear();
  const QStringList recent = Recent();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    // The digit becomes the entry's mnemonic. The path goes in last, so a percent sign in it is
    // not taken for a marker.
    QAction* action = MenuOstatnie->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
    connect(action, &QAction::triggered, this, [this, path] { RunGuarded([this, path] { Open(path); }); });
  }
  MenuOstatnie->setEnabled(!recent.isEmpty());
}

QString LessonFiles::Folder() const {
  // The open lesson's folder wins over the folder last used, so a recording picked elsewhere does
  // not move the dialogs away from the lesson.
  if (!path_.isEmpty()) return QFileInfo(path_).absolutePath();
  return folder_.isEmpty() ? QDir::homePath() : folder_;
}

// Reports a failed Otworz itself, so callers return false without another message and before
// touching path_ or saved_.
bool LessonFiles::Show(const SavedLesson& lesson, const QString& path) {
  try {
    form_->Otworz(lesson.Document, lesson.Generator, lesson.View);
  } catch (const std::exception& failure) {
    ReportMessage(OpenFailureText(path, FailureReason(failure)));
    return false;
  }
  emit viewTaken();
  return true;
}

bool LessonFiles::Open(const QString& path) {
  auto read = ReadOpenedFile(path);
  if (auto* message = std::get_if<QString>(&read)) {
    ReportMessage(*message);
    return false;
  }
  const OpenedFile& opened = std::get<OpenedFile>(read);
  switch (opened.What) {
    case OpenedFile::Kind::Lesson:
      if (!Show(opened.LessonRead, path)) return false;
      path_ = path;
      // Taken from the form, not from what was read, so a value the form adjusted on loading would
      // not show as an unsaved change.
      saved_ = Current();
      break;
    case OpenedFile::Kind::Values: {
      // Starts from what is shown, so the generator and the view stay. Save afterwards writes the
      // new signal into the lesson's file, if it has one.
      SavedLesson lesson = Current();
      try {
        TSampleArray signal;
        ResamplePeriod(opened.Values, signal);
        lesson.Document = DocumentOfSignal(signal);
      } catch (const std::exception& failure) {
        ReportMessage(OpenFailureText(path, FailureReason(failure)));
        return false;
      }
      if (!Show(lesson, path)) return false;
      break;
    }
    case OpenedFile::Kind::Recording:
      if (!OpenRecording(opened.Sound, QFileInfo(path).fileName())) return false;
      break;
  }
  Remember(path);
  // Any signal the form sent during Show was judged against the old saved_; this call settles the
  // mark.
  Refresh();
  emit titleChanged();
  return true;
}

// Cancelling the dialog gives false with no message, and Open then leaves the recording out of the
// recent files.
bool LessonFiles::OpenRecording(const Recording& recording, const QString& name) {
  SpanDialog dialog(recording, name, window_);
  if (dialog.exec() != QDialog::Accepted) return false;
  SavedLesson lesson = Current();
  try {
    TSampleArray signal;
    // A view into the recording, not a copy; subspan requires the dialog's start and length to lie
    // within the samples.
    const auto span = std::span(recording.Samples).subspan(static_cast<std::size_t>(dialog.SpanStart()),
                                                           static_cast<std::size_t>(dialog.SpanLength()));
    ResamplePeriod(span, signal);
    lesson.Document = DocumentOfSignal(signal);
  } catch (const std::exception& failure) {
    ReportMessage(OpenFailureText(name, FailureReason(failure)));
    return false;
  }
  const bool shown = Show(lesson, name);
  Refresh();
  return shown;
}

bool LessonFiles::AskToOpen() {
  QFileDialog dialog(window_, tr("Otwórz lekcję, nagranie lub dane"), Folder(),
                     tr("Wszystkie obsługiwane (*.fourier *.wav *.flac *.ogg *.oga *.opus *.csv *.txt);;"
                        "Lekcje (*.fourier);;Nagrania (*.wav *.flac *.ogg *.oga *.opus);;Dane (*.csv *.txt);;"
                        "Wszystkie pliki (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return Open(dialog.selectedFiles().constFirst());
}

bool LessonFiles::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool LessonFiles::SaveAs() {
  const QString name = path_.isEmpty() ? QStringLiteral("lekcja.fourier") : QFileInfo(path_).fileName();
  QFileDialog dialog(window_, tr("Zapisz lekcję"), QDir(Folder()).filePath(name), tr("Lekcje (*.fourier)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QLatin1String(kLessonSuffix));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return SaveTo(dialog.selectedFiles().constFirst());
}

bool LessonFiles::SaveTo(const QString& path) {
  // One snapshot is both written and kept as saved_, so the two agree. A failed write returns
  // before path_ changes, and the lesson keeps its old name and mark.
  const SavedLesson lesson = Current();
  if (const std::optional<QString> failure = WriteWhole(path, LessonJson(lesson))) {
    ReportMessage(*failure);
    return false;
  }
  path_ = path;
  saved_ = lesson;
  Remember(path);
  Refresh();
  emit titleChanged();
  return true;
}

// Shows the kept copy but takes source as the lesson's file, so Save writes there. Remember is not
// called, so the kept copy stays out of the recent files.
bool LessonFiles::OpenRecovered(const QString& kept, const QString& source) {
  auto read = ReadOpenedFile(kept);
  const auto* opened = std::get_if<OpenedFile>(&read);
  if (opened == nullptr || opened->What != OpenedFile::Kind::Lesson) {
    ReportMessage(opened == nullptr ? std::get<QString>(read) : OpenFailureText(kept, tr("to nie jest lekcja")));
    return false;
  }
  if (!Show(opened->LessonRead, kept)) return false;
  // The lesson's own file, as it stands now, is what the changes are measured against.
  path_ = source;
  saved_.reset();
  if (!source.isEmpty()) {
    auto own = ReadOpenedFile(source);
    if (const auto* file = std::get_if<OpenedFile>(&own); file != nullptr && file->What == OpenedFile::Kind::Lesson) {
      saved_ = file->LessonRead;
    }
  }
  Refresh();
  emit titleChanged();
  return true;
}

// True lets the window close. Choosing to save passes on Save's result, so a cancelled file dialog
// or a failed write keeps the window open.
bool LessonFiles::MayClose() {
  if (!Modified()) return true;
  QMessageBox box(QMessageBox::Question, TF_FFT::tr("Transformacja Fouriera"),
                  path_.isEmpty() ? tr("Lekcja ma niezapisane zmiany. Zapisać ją przed zamknięciem?")
                                  : tr("Lekcja „%1” ma niezapisane zmiany. Zapisać je przed zamknięciem?")
                                        .arg(QFileInfo(path_).fileName()),
                  QMessageBox::NoButton, window_);
  QPushButton* save = box.addButton(tr("Zapisz"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(tr("Odrzuć"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(tr("Anuluj"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == discard) return true;
  if (box.clickedButton() == save) return Save();
  return false;
}

}  // namespace fourier
