#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

class OknoEditoru;

// The operator at the editor page: scripts that read the page, and presses and keys sent to
// the browser as the mouse and the keyboard send them.

/// The result of a script run in the editor's page, waited for.
QVariant JsEditoru(OknoEditoru& okno, const QString& js);

/// Waits until the editor's page shows its data; false after the time limit.
bool PockejNaEditor(OknoEditoru& okno);

/// A press of the left button in the middle of the element the expression gives, scrolled
/// into view first.
void KlikVEditoru(OknoEditoru& okno, const QString& prvek, Qt::KeyboardModifiers klavesy = {});
