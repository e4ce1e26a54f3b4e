#include "ui/chart_window_view.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <array>
#include <cmath>
#include <functional>

#include "ui/dialog_support.h"
#include "ui/dialog_view.h"
#include "ui/main_window.h"
#include "ui/painter_surface.h"

namespace corvane::ui {

namespace {

int Button_Code(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= Chart_Window_Dialog::Left_Button;
  if (buttons & Qt::RightButton) code |= Chart_Window_Dialog::Right_Button;
  if (buttons & Qt::MiddleButton) code |= Chart_Window_Dialog::Middle_Button;
  return code;
}

// The chart picture: shows the kept image and passes the pointer events on.
class Chart_Picture_Widget : public Picture_Widget {
 public:
  using Pointer_Event = std::function<void(int button, double x, double y)>;

  Chart_Picture_Widget(Image_Surface& surface, QWidget* parent, Pointer_Event down, Pointer_Event move,
                       Pointer_Event up)
      : Picture_Widget(surface, parent), down_(std::move(down)), move_(std::move(move)), up_(std::move(up)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    down_(Button_Code(event->button()), event->position().x(), event->position().y());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    move_(Button_Code(event->buttons()), event->position().x(), event->position().y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    up_(Button_Code(event->button()), event->position().x(), event->position().y());
  }

 private:
  Pointer_Event down_, move_, up_;
};

// The read-out window "Results": no control box, one line for the value at the pointer and
// one label per airfoil beside each other.
class Readout_View : public QWidget {
 public:
  explicit Readout_View(QWidget* parent)
      : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("Readout");
    setWindowTitle("Results");
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont font(Chart_Window_Dialog::Readout_Font_Family);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(Chart_Window_Dialog::Readout_Font_Size);
    setFont(font);
    interpolate_ = new QLabel(this);
    interpolate_->setObjectName("InterpolateLabel");
    for (std::size_t i = 0; i < specific_.size(); ++i) {
      specific_[i] = new QLabel(this);
      specific_[i]->setObjectName(QString("SpecificResults_%1").arg(i));
      specific_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
  }

  // Shows the read-out's state; sizes are twips, the place is from `corner`.
  void Show(const Readout_Window& r, QPoint corner, QSize frame_margins) {
    if (!r.Visible) {
      hide();
      return;
    }
    interpolate_->setText(Q(r.Interpolate_Text));
    const int line = Twips(300);
    interpolate_->setGeometry(Twips(120), Twips(30), Twips(r.Width) - Twips(240), line);
    int left = Twips(Readout_Margin_Width / 2);
    for (std::size_t i = 0; i < specific_.size(); ++i) {
      QString text = Q(r.Specific_Text[i]);
      text.replace("\r\n", "\n");
      specific_[i]->setText(text);
      const int width = Twips(r.Label_Width[i]);
      specific_[i]->setGeometry(left, Twips(30) + line, width, std::max(0, Twips(r.Height) - line - Twips(60)));
      specific_[i]->setVisible(width > 0);
      left += width;
    }
    resize(std::max(1, Twips(r.Width) - frame_margins.width()), std::max(1, Twips(r.Height) - frame_margins.height()));
    move(corner + QPoint(Twips(r.Left), Twips(r.Top)));
    show();
  }

 private:
  QLabel* interpolate_ = nullptr;
  std::array<QLabel*, 3> specific_{};
};

class Chart_Window_View : public Dialog_View {
 public:
  Chart_Window_View(Chart_Window_Dialog& logic, QWidget* parent)
      : Dialog_View(logic, parent), logic_(logic), picture_(Surface_Kind::Chart_Picture) {
    picture_.Set_Font_Bold(false);  // chart text in the regular face, as on the printed page
    menu_ = Help_Menu([this] { Forward([&] { logic_.mnuHelp_Click(); }); });
    QAction* help = menu_->actions().first();
    help->setObjectName("mnuHelp");
    print_ = new QAction("&Print", menu_);
    print_->setObjectName("mnuPrint");
    menu_->insertAction(help, print_);
    save_ = new QAction("&Save", menu_);
    save_->setObjectName("mnuSaveImage");
    menu_->insertAction(help, save_);
    connect(print_, &QAction::triggered, this, [this] {
      Forward([&] { logic_.mnuPrint_Click(); });
      if (logic_.Closed()) accept();
    });
    connect(save_, &QAction::triggered, this, [this] { Forward([&] { logic_.mnuSaveImage_Click(); }); });

    picture_widget_ = new Chart_Picture_Widget(
        picture_, this,
        [this](int button, double x, double y) {
          Forward([this, button, x, y] { logic_.Picture_MouseDown(button, x, y); });
        },
        [this](int button, double x, double y) {
          Forward([this, button, x, y] { logic_.Picture_MouseMove(button, x, y); });
        },
        [this](int button, double x, double y) {
          Forward([this, button, x, y] { logic_.Picture_MouseUp(button, x, y); });
        });
    picture_widget_->setObjectName("Chart_Picture");
    readout_ = new Readout_View(this);

    // As high as the main window, 17/22 of that wide, its corner a little below and right
    // of the main window's.
    if (parent) {
      const QWidget* main = parent->window();
      const int frame_height = main->frameGeometry().height() - main->height();
      const int frame_width = main->frameGeometry().width() - main->width();
      const int height = main->frameGeometry().height();
      const int width = static_cast<int>(std::lround(height * Chart_Window_Dialog::Width_Per_Height));
      resize(width - frame_width, height - frame_height);
    } else {
      resize(550, 712);
    }
    Place_Dialog(*this, Chart_Window_Dialog::Offset_Twips);
    Show_State();
  }

  ~Chart_Window_View() override {
    logic_.Form_Unload();
    delete picture_widget_;  // before the picture it shows
  }

 protected:
  void Show_State() override {
    print_->setEnabled(logic_.Print_Enabled());
    save_->setEnabled(logic_.Save_Enabled());
    const QSize margins(frameGeometry().width() - width(), frameGeometry().height() - height());
    readout_->Show(logic_.Readout(), frameGeometry().topLeft(), margins);
    picture_widget_->update();
  }

  void Cancel_Event() override { logic_.Form_Unload(); }

  bool event(QEvent* event) override {
    const bool handled = Dialog_View::event(event);
    if (Pixel_Ratio_Changed(*event)) Lay_Out();
    return handled;
  }

  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    Lay_Out();
  }

  void Lay_Out() {
    const int menu_height = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), menu_height);
    logic_.Form_Resize(width(), height() - menu_height, isMinimized());
    logic_.Window_Size(frameGeometry().width() * 15, frameGeometry().height() * 15);
    const auto& box = logic_.Picture_Box();
    const QRect place(box.Left, menu_height + box.Top, box.Width, box.Height);
    picture_widget_->setGeometry(place);
    picture_.Resize(box.Width, box.Height, picture_widget_->devicePixelRatioF());
    Forward([&] { logic_.Picture_Resize(picture_); });
  }

 private:
  Chart_Window_Dialog& logic_;
  Image_Surface picture_;
  QMenuBar* menu_ = nullptr;
  QAction* print_ = nullptr;
  QAction* save_ = nullptr;
  Chart_Picture_Widget* picture_widget_ = nullptr;
  Readout_View* readout_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Chart_Window_View(Chart_Window_Dialog& logic, QWidget* parent) {
  return std::make_unique<Chart_Window_View>(logic, parent);
}

}  // namespace corvane::ui
