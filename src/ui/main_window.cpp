/*
 * Runs the Qt main window that sits in front of the App state. Menus come from Main_Menu, and the
 * controls are placed at fixed positions worked out from twips and label sizes. User input from
 * menus, bars, slot and option buttons, the picture's pointer, keys and drops goes to the free
 * command functions on app_, usually followed by Refresh, which reads app_.st and app_.win back
 * into the widgets. The win.Busy flag blocks input while an analysis runs. Picture_Widget paints
 * the Image_Surface's image and Progress_Widget paints from a Progress_State reference, and the
 * Recent Airfoils list is mirrored into an INI settings file.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include "commands/main_commands.h"
#include "commands/open_files.h"
#include "core/recent_files.h"
#include "dialogs/smoothing.h"
#include "display/angle_bar.h"
#include "display/main_view.h"
#include "display/probe.h"
#include "ui/dialog_support.h"
#include "ui/product_art.h"
#include "ui/widgets.h"

#include <algorithm>

namespace corvane::ui {

// ---- Picture_Widget ------------------------------------------------------------------

Picture_Widget::Picture_Widget(Image_Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  // paintEvent fills the whole rect before drawing, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The surface calls this when its image changes, and update() schedules a repaint.
  surface_.Set_Change_Handler([this] { update(); });
}

// The surface is held by reference, so the handler is cleared here to stop it calling back into a
// destroyed widget.
Picture_Widget::~Picture_Widget() { surface_.Set_Change_Handler({}); }

void Picture_Widget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // The image is drawn unscaled at the top left, so any area it does not cover stays white.
  p.drawImage(0, 0, surface_.Image());
}

// ---- Progress_Widget -----------------------------------------------------------------

Progress_Widget::Progress_Widget(const Progress_State& state, QWidget* parent) : QWidget(parent), state_(state) {
  setFixedSize(Twips(4950), Twips(795));
}

void Progress_Widget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The framing button.
  p.fillRect(rect(), palette().button());
  // This draws a raised bevel: light on the top and left edges, dark on the right and bottom.
  p.setPen(palette().light().color());
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(palette().dark().color());
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  // The white box, centred in the button.
  const QSize box_size(Twips(4605), Twips(450));
  // The box is centred, for example a widget 330 wide and a box 307 wide give a left edge of 11.
  const QRect box(QPoint((width() - box_size.width()) / 2, (height() - box_size.height()) / 2), box_size);
  p.fillRect(box, Qt::white);
  p.setPen(Qt::gray);
  // A one-pixel pen on drawRect reaches one pixel past the right and bottom, so the rect is shrunk
  // by one to stay inside the fill.
  p.drawRect(box.adjusted(0, 0, -1, -1));
  const QRect inner = box.adjusted(1, 1, -1, -1);
  // max(1, Total) avoids dividing by zero when Total is 0, and the clamp keeps the slide inside
  // the box. For example, inner width 300, Current 3 and Total 9 give a 100 px slide.
  const int total = std::max(1, state_.Total);
  const int slide_width = inner.width() * std::clamp(state_.Current, 0, total) / total;
  const QRect slide(inner.topLeft(), QSize(slide_width, inner.height()));
  const QColor dark_blue(0, 0, 128);
  QFont font("Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  p.setFont(font);
  const QString text = QString::fromStdString(state_.Text);
  p.setPen(dark_blue);
  // The text is drawn twice: dark blue across the whole box, then the slide covers it, then a
  // white copy is drawn clipped to the slide, so letters change colour exactly at the slide's
  // edge.
  p.drawText(inner, Qt::AlignCenter, text);
  p.fillRect(slide, dark_blue);
  p.setClipRect(slide);
  p.setPen(Qt::white);
  p.drawText(inner, Qt::AlignCenter, text);
}

// ---- Main_Window ---------------------------------------------------------------------

namespace {
const QString Recent_Files_Key = QStringLiteral("RecentAirfoils");

// The first local file of a drag, or nothing.
QString Dragged_File(const QMimeData* data) {
  // Null mime data gives an empty string, and URLs that are not local files are skipped.
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}
}  // namespace

Main_Window::Main_Window(App& app, Image_Surface& picture, const QString& settings_file)
    : app_(app), picture_(picture), settings_file_(settings_file) {
  setWindowTitle(QString::fromStdString(app.win.Caption));
  setWindowIcon(Product_Icon());
  setAcceptDrops(true);
  // With no settings file, saved_recent_ stays empty and the app's list is left as it is.
  if (!settings_file_.isEmpty()) {
    const QSettings settings(settings_file_, QSettings::IniFormat);
    const QStringList paths = settings.value(Recent_Files_Key).toStringList();
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {  // newest last, so it ends on top
      Add_Recent_File(saved_recent_, path->toStdString());
    }
    // Keeping the loaded list in saved_recent_ too means Show_Recent_Files rewrites the file only
    // once the list really changes.
    app_.win.Recent_Files = saved_recent_;
  }
  // The order matters: menus first so that actions_ and recent_menu_ exist, and controls next
  // because Refresh dereferences every widget pointer.
  Build_Menus();
  Build_Controls();
  Refresh();
}

Main_Window::~Main_Window() {
  // Disconnecting first stops the destroyed handler, which writes splash_ and picture_, from
  // running during the window's own destruction.
  if (splash_ != nullptr) {
    splash_->disconnect(this);
    delete splash_;
  }
}

void Main_Window::Build_Menus() {
  for (const auto& top : Main_Menu()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(top.caption));
    Add_Items(menu, top.items);
  }
}

void Main_Window::Add_Items(QMenu* menu, const std::vector<Menu_Item>& items) {
  for (const auto& item : items) {
    switch (item.kind) {
      case Menu_Item::Kind::Separator:
        menu->addSeparator();
        break;
      case Menu_Item::Kind::Recent_Files:
        // This is an empty submenu that Show_Recent_Files fills in; if several such items exist,
        // only the last is remembered.
        recent_menu_ = menu->addMenu(QString::fromStdString(item.caption));
        recent_menu_->setObjectName("mnuRecentAirfoils");
        break;
      case Menu_Item::Kind::Submenu:
        Add_Items(menu->addMenu(QString::fromStdString(item.caption)), item.items);
        break;
      case Menu_Item::Kind::Entry: {
        QAction* action = menu->addAction(QString::fromStdString(item.caption));
        // The shortcut text is parsed by QKeySequence, and an empty string means the entry has no
        // shortcut.
        if (!item.shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
        const Command command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        // If the same command appears twice, the map keeps the later action, although both stay
        // connected to Run.
        actions_[command] = action;
        break;
      }
    }
  }
}

void Main_Window::Build_Controls() {
  central_ = new QWidget(this);
  setCentralWidget(central_);
  // The filter sends the central widget's Resize events to Lay_Out.
  central_->installEventFilter(this);

  // The top row: "Angle of Attack", "Display Scale" with its bar, and the slot frame. The
  // places follow the design's twips, moved right where a label needs more room.
  auto* angle_label = new QLabel("Angle of Attack", central_);
  angle_label->adjustSize();
  auto* scale_label = new QLabel("Display Scale", central_);
  scale_label->adjustSize();
  scale_bar_ = new QScrollBar(Qt::Horizontal, central_);
  connect(scale_bar_, &QScrollBar::valueChanged, this, [this](int value) {
    // While busy, changes to the bar are not passed on.
    if (app_.win.Busy) return;
    Scale_Adjust_Bar_Change(app_, value);
    Refresh();
  });

  auto* frame = new QGroupBox("Airfoil", central_);
  auto* frame_layout = new QHBoxLayout(frame);
  frame_layout->setContentsMargins(8, 2, 8, 2);
  for (int s = 0; s < 3; ++s) {
    auto* button = new QRadioButton(QString::number(s + 1), frame);
    frame_layout->addWidget(button);
    connect(button, &QRadioButton::clicked, this, [this, s] {
      if (app_.win.Busy) return;
      Airfoil_Select_Click(app_, s);
      Refresh();
    });
    slot_buttons_[static_cast<std::size_t>(s)] = button;
  }
  frame->adjustSize();

  // This centres the labels vertically against the group box, clamped to 0 when a label is taller
  // than the frame.
  const int row_y = std::max(0, (frame->height() - angle_label->height()) / 2);
  angle_label->move(4, row_y);
  // If the angle label's right edge is at 90 px, the scale label goes at 106 or at Twips(1320),
  // whichever is further right.
  const int scale_x = std::max(Twips(1320), angle_label->geometry().right() + 16);
  scale_label->move(scale_x, row_y);
  const int bar_x = std::max(Twips(2400), scale_label->geometry().right() + 8);
  scale_bar_->setGeometry(bar_x, row_y, Twips(3255), scale_bar_->sizeHint().height());
  // The frame goes after the bar with a 16 px gap, but never left of Twips(5760).
  frame->move(std::max(Twips(5760), scale_bar_->geometry().right() + 16), 0);

  // The angle the bar stands at, under "Angle of Attack" and over the bar.
  alpha_label_ = new QLabel(central_);
  alpha_label_->setObjectName("lblAlphaValue");
  alpha_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  alpha_label_->setFixedSize(std::max(angle_label->width(), Twips(1200)), angle_label->height());
  alpha_label_->move(4, angle_label->geometry().bottom() + 2);
  // The picture starts below the tallest of the frame, the angle readout and Twips(720).
  top_row_height_ =
      std::max({Twips(720), frame->geometry().bottom() + 6, alpha_label_->geometry().bottom() + 3});

  alpha_bar_ = new QScrollBar(Qt::Vertical, central_);
  alpha_bar_->setObjectName("Alpha_Adjust_Bar");
  // WheelFocus lets the bar take the keyboard; the filter below takes over its wheel and arrow
  // keys.
  alpha_bar_->setFocusPolicy(Qt::WheelFocus);
  alpha_bar_->installEventFilter(this);
  connect(alpha_bar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (app_.win.Busy) return;
    Alpha_Adjust_Bar_Change(app_, value);
    Refresh();
  });

  picture_widget_ = new Picture_Widget(picture_, central_);
  picture_widget_->setObjectName(Main_Picture_Name);
  for (std::size_t k = 0; k < option_buttons_.size(); ++k) {
    option_buttons_[k] = new QPushButton(picture_widget_);
    // The buttons sit side by side at the picture's top left, button k starting at k times
    // Twips(855). They stay hidden until Show_Picture_Controls shows them.
    option_buttons_[k]->setGeometry(static_cast<int>(k) * Twips(855), 0, Twips(855), Twips(375));
    option_buttons_[k]->hide();
    const int index = static_cast<int>(k);
    connect(option_buttons_[k], &QPushButton::clicked, this, [this, index] {
      if (app_.win.Busy) return;
      OptionButton_Click(app_, index);
      Refresh();
    });
  }
  // The pointer events of the picture go to the probe; moves count also with no button held
  // (the crosshair of segment picking).
  picture_widget_->setMouseTracking(true);
  // The filter sends the picture's pointer events to Picture_Pointer_Event.
  picture_widget_->installEventFilter(this);
  results_label_ = new QLabel(picture_widget_);
  results_label_->setObjectName("lblDisplayResults");
  // Clicks over the label pass through to the picture underneath.
  results_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  results_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // PlainText stops the probe text from being read as rich text.
  results_label_->setTextFormat(Qt::PlainText);
  results_label_->setStyleSheet("QLabel { background-color: #ffffe1; color: #000040; border: 1px solid #000040; }");
  results_label_->setMargin(3);  // with the border, the room the probe leaves round the text
  results_label_->hide();
  progress_ = new Progress_Widget(app_.win.Progress, central_);
  progress_->hide();
  cancel_button_ = new QPushButton("Cancel", central_);
  cancel_button_->setObjectName("cmdCancelAnalysis");
  // With NoFocus, clicking Cancel does not take the keyboard away from the picture.
  cancel_button_->setFocusPolicy(Qt::NoFocus);
  cancel_button_->adjustSize();
  cancel_button_->hide();
  // The picture takes the keyboard when clicked, so the arrow keys reach the angle bar.
  picture_widget_->setFocusPolicy(Qt::ClickFocus);

  // Small enough for a small screen, large enough that the top row, the bars, the segment
  // buttons and the header lines keep their places.
  constexpr int Smallest_Picture_Width = 520;
  constexpr int Smallest_Picture_Height = 300;
  const int row_width = frame->geometry().right() + 8;
  const int picture_width = std::max({Smallest_Picture_Width, Twips(855) * static_cast<int>(option_buttons_.size()),
                                      progress_->width()});
  // The minimum size repeats Lay_Out's margins: a Twips(720) left strip, 8 px on the right and
  // bottom, and the top row above.
  central_->setMinimumSize(std::max(row_width, Twips(720) + picture_width + 8),
                           top_row_height_ + std::max(Smallest_Picture_Height, progress_->height()) + 8);
}

void Main_Window::Lay_Out() {
  // No layout is done while minimized; the resize on restoring runs it again.
  if (isMinimized()) return;
  const int left = Twips(720);
  const int top = top_row_height_;
  // The picture fills from x Twips(720) and y top_row_height_ to 8 px short of the right and
  // bottom edges.
  const int width = central_->width() - left - 8;
  const int height = central_->height() - top - 8;
  picture_widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
  // The angle bar is a fixed 17 px wide at Twips(240) and as tall as the picture.
  alpha_bar_->setGeometry(Twips(240), top, 17, std::max(0, height));
  progress_->move((central_->width() - progress_->width()) / 2, (central_->height() - progress_->height()) / 2);
  cancel_button_->move((central_->width() - cancel_button_->width()) / 2, progress_->geometry().bottom() + 4);
  // The surface is resized in logical pixels together with the device pixel ratio. When
  // Main_View_Resized reports an empty view, the splash is shown; otherwise any open splash is
  // closed.
  picture_.Resize(width, height, picture_widget_->devicePixelRatioF());
  const bool empty = Main_View_Resized(app_);
  if (empty) {
    Show_Splash();
  } else if (splash_ != nullptr) {
    splash_->close();
  }
  Refresh();
}

void Main_Window::Show_Splash() {
  // At most one splash is shown, and only while the window is visible, since it is placed from the
  // window frame.
  if (splash_ != nullptr || !isVisible()) return;
  const int view_height = std::max(0, picture_widget_->height());
  int w = 480;
  int h = 300;
  // If the view leaves less than 300 px once Twips(80) is taken off, say 200, the splash becomes
  // 200 by 200, and never smaller than 60.
  if (h > view_height - Twips(80)) {  // too tall for the view: shrink and make square
    h = std::max(60, view_height - Twips(80));
    w = h;
  }
  auto* splash = new QLabel(this, Qt::SplashScreen | Qt::FramelessWindowHint);
  // Closing it, whether by timer, click or Lay_Out, deletes it, which fires destroyed below.
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->setWindowModality(Qt::ApplicationModal);
  splash->setPixmap(Product_Picture(w, h));
  splash->setFixedSize(w, h);
  const QRect frame = frameGeometry();
  splash->move(frame.left() + (frame.width() - w) / 2,
               frame.top() + Twips(1360) + (view_height - h) / 2);
  splash->installEventFilter(this);
  splash_ = splash;
  // Resetting splash_ here lets a later Show_Splash create a new one.
  connect(splash, &QObject::destroyed, this, [this] {
    splash_ = nullptr;
    picture_.Set_Font_Bold(false);
  });
  // Because the timer's context is the splash, the timer is dropped if the splash is closed
  // earlier.
  QTimer::singleShot(5000, splash, &QWidget::close);
  splash->show();
}

void Main_Window::Step_Alpha(int steps) {
  if (app_.win.Busy) return;
  Alpha_Bar_Step(app_, steps);
  Refresh();
}

bool Main_Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched == alpha_bar_ && event->type() == QEvent::Wheel) {
    // One notch, one calculated angle: up turns to higher angles, as the bar's top shows.
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    // Any nonzero delta counts as exactly one step whatever its size. The wheel event is always
    // consumed, so the bar never scrolls itself as well.
    if (delta != 0) Step_Alpha(delta > 0 ? 1 : -1);
    return true;
  }
  // Only Up and Down are taken here; other keys reach the bar's normal handling.
  if (watched == alpha_bar_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step_Alpha(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  // A change of pixel ratio also lays out again, so the surface is resized for the new ratio. The
  // event itself still goes on to the base class.
  if (watched == central_ && (event->type() == QEvent::Resize || Pixel_Ratio_Changed(*event))) {
    Lay_Out();
  } else if (watched == picture_widget_ && Picture_Pointer_Event(event)) {
    return true;
  } else if (watched == splash_ && event->type() == QEvent::MouseButtonPress) {
    splash_->close();  // a click dismisses the picture early
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

namespace {
// Other buttons, such as side buttons, map to No_Button.
int Button_Code(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return Left_Button;
    case Qt::RightButton: return Right_Button;
    case Qt::MiddleButton: return Middle_Button;
    default: return No_Button;
  }
}

// Held buttons are OR-ed together, so left and right held give Left_Button | Right_Button.
int Buttons_Code(Qt::MouseButtons buttons) {
  int code = No_Button;
  if (buttons & Qt::LeftButton) code |= Left_Button;
  if (buttons & Qt::RightButton) code |= Right_Button;
  if (buttons & Qt::MiddleButton) code |= Middle_Button;
  return code;
}
}  // namespace

bool Main_Window::Picture_Pointer_Event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return false;
  }
  // While busy, pointer events on the picture are swallowed without being forwarded.
  if (app_.win.Busy) return true;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // The position is in the picture's logical coordinates and may be fractional.
  const QPointF at = mouse->position();
  if (type == QEvent::MouseButtonPress) {
    // Press and release pass the button that changed, while a move passes every button held.
    Big_Picture_MouseDown(app_, Button_Code(mouse->button()), at.x(), at.y());
  } else if (type == QEvent::MouseMove) {
    Big_Picture_MouseMove(app_, Buttons_Code(mouse->buttons()), at.x(), at.y());
  } else {
    Big_Picture_MouseUp(app_, Button_Code(mouse->button()), at.x(), at.y());
  }
  // A move changes at most the label, the pointer and the segment button; the picture
  // repaints itself when drawn on.
  if (type == QEvent::MouseMove) {
    Show_Picture_Controls();
  } else {
    Refresh();
  }
  return true;
}

void Main_Window::Show_Picture_Controls() {
  const Main_Window_State& win = app_.win;
  for (std::size_t k = 0; k < option_buttons_.size(); ++k) {
    // The win arrays are indexed up to option_buttons_.size(), which is six.
    option_buttons_[k]->setText(QString::fromStdString(win.Option_Button_Caption[k]));
    option_buttons_[k]->setVisible(win.Option_Button_Visible[k]);
    option_buttons_[k]->setEnabled(win.Option_Button_Enabled[k]);
  }
  picture_widget_->setCursor(win.Picture_Crosshair ? Qt::CrossCursor : Qt::ArrowCursor);
  results_label_->setFont(picture_.Font());
  // CRLF line ends become plain newlines for QLabel.
  results_label_->setText(QString::fromStdString(win.Display_Results_Text).replace("\r\n", "\n"));
  // toAlignedRect rounds outward, so the label covers the whole fractional rect.
  results_label_->setGeometry(QRectF(win.Display_Results_Left, win.Display_Results_Top, win.Display_Results_Width,
                                     win.Display_Results_Height)
                                  .toAlignedRect());
  results_label_->setVisible(win.Display_Results_Visible);
}

void Main_Window::keyPressEvent(QKeyEvent* event) {
  // Arrow keys not taken by a control (the picture has the keyboard): the angle shown.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Step_Alpha(event->key() == Qt::Key_Up ? 1 : -1);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Main_Window::dragEnterEvent(QDragEnterEvent* event) {
  // Without accepting here, Qt delivers no drop, so a busy window or a drag with no local file
  // gets none.
  if (!app_.win.Busy && !Dragged_File(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Main_Window::dropEvent(QDropEvent* event) {
  const QString path = Dragged_File(event->mimeData());
  if (app_.win.Busy || path.isEmpty()) return;
  event->acceptProposedAction();
  // The dialog opens once the drop has ended, not inside it.
  QTimer::singleShot(0, this, [this, path] { Open_Dropped(path); });
}

void Main_Window::Open_Dropped(const QString& path) {
  // Busy is checked again because an analysis may have started between the drop and this queued
  // call.
  if (app_.win.Busy) return;
  Open_Dropped_File(app_, path.toStdString());
  Refresh();
}

void Main_Window::Show_Recent_Files() {
  const std::vector<std::string>& recent = app_.win.Recent_Files;
  // Each action captures its index i, so the menu is rebuilt whenever the list differs from the
  // one shown, which keeps indexes and entries matched.
  if (recent_menu_ != nullptr && recent != shown_recent_) {
    recent_menu_->clear();
    for (std::size_t i = 0; i < recent.size(); ++i) {
      QAction* action = recent_menu_->addAction(QString::fromStdString(Recent_File_Caption(i, recent[i])));
      action->setToolTip(QString::fromStdString(recent[i]));
      action->setStatusTip(QString::fromStdString(recent[i]));
      connect(action, &QAction::triggered, this, [this, i] {
        if (app_.win.Busy) return;
        Open_Recent_File(app_, i);
        Refresh();
      });
    }
    recent_menu_->setToolTipsVisible(true);
    shown_recent_ = recent;
  }
  if (recent_menu_ != nullptr) recent_menu_->setEnabled(Recent_Files_Enabled(app_) && !app_.win.Busy);
  // The file is written only when the list differs from what it holds, and sync() writes it
  // straight away.
  if (!settings_file_.isEmpty() && recent != saved_recent_) {
    QSettings settings(settings_file_, QSettings::IniFormat);
    QStringList paths;
    for (const auto& path : recent) paths << QString::fromStdString(path);
    settings.setValue(Recent_Files_Key, paths);
    settings.sync();
    saved_recent_ = recent;
  }
}

void Main_Window::Refresh() {
  const Airfoil_Store& st = app_.st;
  const Main_Window_State& win = app_.win;
  setWindowTitle(QString::fromStdString(win.Caption));
  for (const auto& [command, action] : actions_) {
    action->setEnabled(Command_Enabled(st, command) && !win.Busy);
    // A command becomes checkable once Command_Checked returns a value and is never made
    // uncheckable again.
    if (const auto checked = Command_Checked(st, command)) {
      action->setCheckable(true);
      action->setChecked(*checked);
    }
    if (const auto caption = Command_Caption(app_, command)) action->setText(QString::fromStdString(*caption));
  }
  for (int s = 0; s < 3; ++s) {
    QRadioButton* button = slot_buttons_[static_cast<std::size_t>(s)];
    // Signals are blocked so that setting the state from code does not look like user input.
    const QSignalBlocker block(button);
    button->setEnabled(Slot_Button_Enabled(app_, s));
    button->setChecked(st.Airfoil == s);
    button->setToolTip(QString::fromStdString(Slot_Button_Tip(app_, s)));
  }
  Show_Bar(scale_bar_, win.Scale_Adjust_Bar);
  Show_Bar(alpha_bar_, win.Alpha_Adjust_Bar);
  const QString angle = QString::fromStdString(Alpha_Bar_Text(app_));
  alpha_label_->setText(angle);
  alpha_bar_->setToolTip(angle);
  Show_Recent_Files();
  Show_Picture_Controls();
  progress_->setVisible(win.Progress.Visible);
  // raise keeps the progress display above the picture widget.
  progress_->raise();
  progress_->update();
  picture_widget_->update();
}

void Main_Window::Run(Command command) {
  if (app_.win.Busy) return;
  Run_Command(app_, command);
  Refresh();
  if (app_.win.Quit_Requested) {
    // quitting_ is set before close() so closeEvent accepts without asking Query_Unload a second
    // time.
    quitting_ = true;
    close();
    QApplication::quit();
  }
}

void Main_Window::closeEvent(QCloseEvent* event) {
  if (quitting_) {
    event->accept();
    return;
  }
  // A close during an analysis is refused, and so is one that Query_Unload turns down.
  // spontaneous() is true when the window system asked for the close.
  if (app_.win.Busy || !Query_Unload(app_, /*from_close_command=*/event->spontaneous())) {
    event->ignore();
    return;
  }
  // This accepts the close and quits the application.
  quitting_ = true;
  event->accept();
  QApplication::quit();
}

}  // namespace corvane::ui
