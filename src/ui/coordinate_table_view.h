// The window-system side of the coordinate table: shows a Coordinate_Table (row 0 as the
// column header, column 0 as the row header) and forwards clicks, keys, scrolling and the
// loss of focus to it. Cells are not edited in place: typed keys go to the table logic.
// Used unchanged by every import dialog.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

#include "dialogs/coordinate_table.h"

namespace corvane::ui {

class Coordinate_Table_Model : public QAbstractTableModel {
 public:
  explicit Coordinate_Table_Model(const Coordinate_Table& table, QObject* parent = nullptr)
      : QAbstractTableModel(parent), table_(table) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Re-reads the table: every cell, and the number of rows.
  void Reload();

 private:
  const Coordinate_Table& table_;
  int rows_ = -1;  // rows shown, to tell a change of their number from a change of texts
};

class Coordinate_Table_View : public QTableView {
 public:
  // `after_event` runs after every event forwarded to the table, so that the dialog
  // re-reads all of its state (the table included, through Refresh).
  Coordinate_Table_View(Coordinate_Table& table, std::function<void()> after_event, QWidget* parent = nullptr);

  // Shows the table's current state: cells, current cell and scroll position.
  void Refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Forward(const std::function<void()>& event);
  void Fit_Columns();
  void Show_Current_Cell();

  Coordinate_Table& table_;
  Coordinate_Table_Model model_;
  std::function<void()> after_event_;
  bool refreshing_ = false;
  bool busy_ = false;
};

}  // namespace corvane::ui
