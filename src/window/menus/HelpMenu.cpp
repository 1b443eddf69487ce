// The Help menu: the list of keys and the About box.
#include "window/menus/HelpMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <QString>

#include "core/ProgramInfo.h"
#include "window/menus/KeysDialog.h"

namespace gridon {

HelpMenu::HelpMenu(QWidget* window, QWidget* parent)
    : QMenu(QStringLiteral("&Help"), parent), window_(window) {
  setObjectName(QStringLiteral("Help"));
  QAction* keys = addAction(QStringLiteral("&Keys"));
  keys->setObjectName(QStringLiteral("Keys"));
  keys->setShortcut(QKeySequence(Qt::Key_F1));
  // Open, like About: start-up and drawings that let events run go on behind it.
  connect(keys, &QAction::triggered, this, [this] { CreateKeysDialog(window_)->open(); });
  QAction* about = addAction(QStringLiteral("&About Gridon"));
  about->setObjectName(QStringLiteral("About"));
  about->setMenuRole(QAction::AboutRole);
  connect(about, &QAction::triggered, this, [this] { ShowAbout(); });
}

// Modeless, without an event loop of its own: a menu command may come while start-up, the
// puzzle-set writer or a drawing lets events run, and they must go on; and a box that blocked
// the window would have the window system's close requests dropped before the close protocol
// sees them.
void HelpMenu::ShowAbout() {
  // Nothing blocks the menu while a box is open: asked for again, it comes to the front.
  if (auto* open = window_->findChild<QMessageBox*>(QStringLiteral("AboutBox"))) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("About Gridon"),
                              QStringLiteral("<p><b>Gridon %1</b></p><p>%2.</p>"
                                             "<p>Released under the MIT licence.</p>")
                                  .arg(QString::fromUtf8(kVersion).toHtmlEscaped(),
                                       QString::fromUtf8(kDescription).toHtmlEscaped()),
                              QMessageBox::Ok, window_);
  box->setObjectName(QStringLiteral("AboutBox"));
  box->setTextFormat(Qt::RichText);
  box->setIconPixmap(window_->windowIcon().pixmap(64, 64));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace gridon
