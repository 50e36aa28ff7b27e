#pragma once
// Captions in controls of a fixed size: many languages say in more letters what English says in
// few. A caption that does not fit is broken over two lines where the control is tall enough,
// and otherwise written a little smaller.

class QAbstractButton;

namespace ink {

// Call after setting the button's caption; the caption is fitted again when the button's size
// changes.
void FitCaption(QAbstractButton* button);

}  // namespace ink
