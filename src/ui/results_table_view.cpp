#include "ui/results_table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>

#include "core/messages.h"
#include "ui/dialog_support.h"

namespace corvane::ui {

namespace {

class Results_Table_View : public QDialog {
 public:
  Results_Table_View(Results_Table_Dialog& logic, QWidget* parent) : QDialog(parent), logic_(logic) {
    menu_ = new QMenuBar(this);
    auto* print = menu_->addAction("&Print");
    print->setObjectName("mnuPrint");
    connect(print, &QAction::triggered, this, [this] {
      logic_.mnuPrint_Click();
      if (logic_.Closed()) accept();
    });
    if (logic_.Csv_Enabled()) {
      auto* csv = menu_->addAction("Save as CS&V");
      csv->setObjectName("mnuSaveCsv");
      connect(csv, &QAction::triggered, this, [this] { logic_.mnuSaveCsv_Click(); });
    }
    auto* copy = menu_->addAction("&Copy");
    copy->setObjectName("mnuCopy");
    connect(copy, &QAction::triggered, this, [this] {
      QString selection = text_->textCursor().selectedText();
      selection.replace(QChar::ParagraphSeparator, '\n');
      QApplication::clipboard()->setText(Q(logic_.Copy_Text(selection.toStdString())));
    });
    auto* accuracy = menu_->addAction("Method and &Accuracy");
    accuracy->setObjectName("mnuAccuracy");
    connect(accuracy, &QAction::triggered, this, [this] { logic_.mnuAccuracy_Click(); });

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Results_Text");
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font(Results_Table_Dialog::Font_Family);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(logic_.Font_Size());
    text_->setFont(font);
    QString text = Q(logic_.Text());
    text.replace("\r\n", "\n");
    if (!logic_.Marks().empty()) text += "\n  " + Q(std::string(msg::Marked_Rows_Key)) + "\n";
    text_->setPlainText(text);
    Shade_Marked_Rows();

    // As high and as wide as the main window is high, its corner a little below and right
    // of the main window's.
    if (parent) {
      const QWidget* main = parent->window();
      const int frame_height = main->frameGeometry().height() - main->height();
      const int frame_width = main->frameGeometry().width() - main->width();
      resize(main->frameGeometry().height() - frame_width, main->frameGeometry().height() - frame_height);
    } else {
      resize(600, 600);
    }
    Place_Dialog(*this, Results_Table_Dialog::Offset_Twips);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    const int menu_height = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), menu_height);
    logic_.Form_Resize(width(), height() - menu_height, isMinimized());
    const auto& box = logic_.Text_Box();
    text_->setGeometry(box.Left, menu_height + box.Top, box.Width, box.Height);
  }

 private:
  // Rows of angles that failed or separated get a background colour across the whole line.
  void Shade_Marked_Rows() {
    QList<QTextEdit::ExtraSelection> shades;
    for (const Marked_Row& mark : logic_.Marks()) {
      const QTextBlock row = text_->document()->findBlockByNumber(mark.Line);
      if (!row.isValid()) continue;
      QTextEdit::ExtraSelection shade;
      shade.cursor = QTextCursor(row);
      shade.format.setBackground(mark.Status == Polar_Status::Failed ? Failed_Shade : Separated_Shade);
      shade.format.setProperty(QTextFormat::FullWidthSelection, true);
      shades.append(shade);
    }
    text_->setExtraSelections(shades);
  }

  static inline const QColor Failed_Shade{246, 198, 198};
  static inline const QColor Separated_Shade{255, 240, 170};

  Results_Table_Dialog& logic_;
  QMenuBar* menu_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> Make_Results_Table_View(Results_Table_Dialog& logic, QWidget* parent) {
  return std::make_unique<Results_Table_View>(logic, parent);
}

}  // namespace corvane::ui
