#include "ui/coordinate_import_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ui/dialog_support.h"

namespace corvane::ui {

Coordinate_Import_View::Coordinate_Import_View(Coordinate_Import_Dialog& logic, QWidget* parent, int offset_twips)
    : Dialog_View(logic, parent), logic_(logic) {
  auto* menu = new QMenuBar(this);
  menu->addAction("&Open", this, [this] { Forward([this] { logic_.Open_Click(); }); });
  menu->addAction("&Help", this, [this] { Forward([this] { logic_.Help_Click(); }); });

  file_box_ = new QLineEdit;
  file_box_->setReadOnly(true);
  name_box_ = new QLineEdit;
  connect(name_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
    Forward([this, text] { logic_.Name_Change(text.toStdString()); });
  });
  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel("Airfoil Data File"), 0, 0);
  boxes->addWidget(file_box_, 0, 1);
  boxes->addWidget(new QLabel("Airfoil Name"), 1, 0);
  boxes->addWidget(name_box_, 1, 1);

  table_ = new Coordinate_Table_View(logic_.Table(), [this] { Show_State(); });

  auto button = [this](const QString& caption, std::function<void()> event) {
    auto* b = new QPushButton(caption);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, event = std::move(event)] { Forward(event); });
    return b;
  };
  // The table's buttons leave the keyboard with the table when clicked, so that the point
  // just opened can be typed in at once; the Tab key still reaches them.
  auto table_button = [&button](const QString& caption, std::function<void()> event) {
    auto* b = button(caption, std::move(event));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  auto* table_buttons = new QHBoxLayout;
  table_buttons->addWidget(table_button("Add Coordinates", [this] { logic_.Add_Click(); }));
  table_buttons->addWidget(table_button("Delete Coordinates", [this] { logic_.Delete_Click(); }));
  table_buttons->addWidget(table_button("Delete All", [this] { logic_.Delete_All_Click(); }));
  // What a cell takes, told when a key was refused.
  hint_ = new QLabel;
  hint_->setObjectName("Typing_Hint");
  hint_->setWordWrap(true);
  hint_->setStyleSheet("QLabel { color: #a00000; }");
  auto* closing = new QHBoxLayout;
  closing->addWidget(hint_, 1);
  closing->addWidget(button("Cancel", [this] { logic_.Cancel_Click(); }));
  closing->addWidget(button("OK", [this] { logic_.OK_Click(); }));

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addLayout(boxes);
  layout->addWidget(table_, 1);
  layout->addLayout(table_buttons);
  layout->addLayout(closing);

  resize(460, 600);
  Place_Dialog(*this, offset_twips);
  Show_State();
  table_->setFocus();
  logic_.Set_Show_Now([this] { Show_State(); });
}

Coordinate_Import_View::~Coordinate_Import_View() { logic_.Set_Show_Now({}); }

QPushButton* Coordinate_Import_View::Button(const QString& caption) const {
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->text() == caption) return b;
  }
  return nullptr;
}

void Coordinate_Import_View::Show_State() {
  const QString file = Q(logic_.Data_File_Text());
  if (file_box_->text() != file) file_box_->setText(file);
  const QString name = Q(logic_.Name_Text());
  if (name_box_->text() != name) {
    const QSignalBlocker block(name_box_);
    name_box_->setText(name);
  }
  table_->Refresh();
  hint_->setText(Q(logic_.Table().Typing_Hint()));
  // The preview is drawn on the main picture behind the dialog.
  Repaint_Main_Picture(*this);
  if (logic_.Closed()) {
    setResult(QDialog::Accepted);
    QDialog::done(QDialog::Accepted);
  }
}

}  // namespace corvane::ui
