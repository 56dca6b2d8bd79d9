#pragma once

#include <QString>

// The desktop's services the main window asks for: the file manager and the default printer.

/// Shows a folder selected in its parent in the desktop's file manager, through the
/// org.freedesktop.FileManager1 call of D-Bus made by the program `dbusSend`. When no file
/// manager answers, the parent folder opens instead. True when the file manager answered.
bool UkazSlozku(const QString& slozka, const QString& dbusSend = QStringLiteral("dbus-send"));

/// The desktop's save dialog for a PDF over the active window, offering the suggested name in
/// the user's documents folder; the chosen absolute path, or "" when cancelled.
QString ZvolSouborPdf(const QString& navrh);

/// The name of the print system's default printer (CUPS' default destination, as the
/// operator's lpoptions set it), "" when there is none.
QString VychoziTiskarna();
