#pragma once

// The main window: the lesson's window TF_FFT as its central area, unchanged, with a menu bar
// above it (Plik, Edycja with undo and redo, Widok with the chart's views, Pomoc) and a status
// bar below it for the readouts.

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QUndoStack>

#include "app/tf_fft.hpp"

namespace fourier {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  TF_FFT* Form = nullptr;
  QUndoStack* Steps = nullptr;

  QMenu* MenuPlik = nullptr;
  QMenu* MenuEdycja = nullptr;
  QMenu* MenuWidok = nullptr;
  QMenu* MenuPomoc = nullptr;

  QAction* ActionZakoncz = nullptr;
  QAction* ActionCofnij = nullptr;
  QAction* ActionPonow = nullptr;
  QAction* ActionAmplituda = nullptr;
  QAction* ActionFaza = nullptr;
  QAction* ActionDecybele = nullptr;
  QAction* ActionOProgramie = nullptr;

  // The text of the about box: the program, its version and what it is for.
  static QString AboutText();

 private:
  void CreateMenus();
  void Undo();
  void Redo();
};

}  // namespace fourier
