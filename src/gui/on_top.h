#pragma once
// Every modal dialog of the application opens through execOnTop(): modal,
// centred on the window that owns it, wide enough for its caption, raised,
// activated and holding the keyboard focus. The progress window stays on top
// of everything else, so it steps aside while the dialog is open and comes
// back when the dialog closes; a question raised during a pager operation is
// therefore never hidden under it.
class QDialog;
class QWidget;

namespace kpps {

// Runs the dialog's exec() as above; returns what exec() returned.
int execOnTop(QDialog& dialog);

// The width the dialog needs to show its caption in full on a title bar
// with an icon and the window buttons.
int captionWidth(const QWidget& dialog);

}  // namespace kpps
