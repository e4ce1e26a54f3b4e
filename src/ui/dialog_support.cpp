#include "ui/dialog_support.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "ui/main_window.h"

namespace corvane::ui {

void Place_Dialog(QDialog& dialog, int offset_twips) {
  if (QWidget* parent = dialog.parentWidget()) {
    const QPoint corner = parent->window()->frameGeometry().topLeft();
    dialog.move(corner + QPoint(Twips(offset_twips), Twips(offset_twips)));
  }
}

bool Fit_To_Screen(QDialog& dialog, const QRect& available) {
  QLayout* layout = dialog.layout();
  if (layout == nullptr || available.isEmpty()) return false;
  layout->activate();
  const QSize frame = dialog.frameGeometry().size() - dialog.size();
  const QSize room = available.size() - frame;
  const QSize needed = dialog.size().expandedTo(layout->totalMinimumSize());
  if (needed.width() <= room.width() && needed.height() <= room.height()) return false;

  QWidget* menu = layout->menuBar();
  layout->setMenuBar(nullptr);
  auto* content = new QWidget;
  content->setLayout(layout);  // takes the layout, and the widgets in it, from the dialog
  auto* scroll = new QScrollArea;
  scroll->setObjectName("Dialog_Scroll_Area");
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(&dialog);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setMenuBar(menu);
  outer->addWidget(scroll);

  // As large as the contents and the scroll bars ask, as far as the screen allows.
  const int bars = scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
  const int menu_height = menu != nullptr ? menu->sizeHint().height() : 0;
  const QSize wanted(needed.width() + bars, needed.height() + menu_height + bars);
  dialog.setMinimumSize(0, 0);
  dialog.resize(wanted.boundedTo(room));
  QRect place(dialog.pos(), dialog.size() + frame);
  place.moveRight(std::min(place.right(), available.right()));
  place.moveBottom(std::min(place.bottom(), available.bottom()));
  place.moveLeft(std::max(place.left(), available.left()));
  place.moveTop(std::max(place.top(), available.top()));
  dialog.move(place.topLeft());
  return true;
}

bool Pixel_Ratio_Changed(const QEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event.type() == QEvent::DevicePixelRatioChange) return true;
#endif
  return event.type() == QEvent::ScreenChangeInternal;
}

void Repaint_Main_Picture(QDialog& dialog) {
  if (QWidget* parent = dialog.parentWidget()) {
    if (auto* main_window = dynamic_cast<Main_Window*>(parent->window())) main_window->Refresh();
  }
}

}  // namespace corvane::ui
