// Help > "Keys": the key guide as a table a screen reader can walk row by row.
#pragma once

class QDialog;
class QWidget;

namespace gridon {

// A window-modal dialog that deletes itself when closed; the caller opens it.
QDialog* CreateKeysDialog(QWidget* parent);

}  // namespace gridon
