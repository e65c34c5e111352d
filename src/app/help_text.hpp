#pragma once

// What `fourier --help` prints: the usage, the options, and every feature in brief (the window,
// the menus and their keys, the chart's keys, the export formats, the CSV's columns), in the
// language given; the manual page and the help window say the same at length.

#include <QString>

namespace fourier {

// The help text for the program called `program`, in language `code` ("pl" or "en").
QString HelpText(const QString& program, const QString& code);

// One of the command line's own texts (context "fourier::CommandLine") in language `code`.
QString CommandLineText(const QString& code, const char* source);

}  // namespace fourier
