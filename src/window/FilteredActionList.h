#pragma once
// One action check list together with its select and deselect buttons and its tick count: the
// filter text narrows the rows shown, the buttons then act on the shown rows and say so in their
// captions, and the count says how many actions of the list are ticked. Each action row carries a
// tooltip with its parameters from the catalog. The buttons and the count keep the width of their
// longest text whatever they say, so that filtering never makes the window wider.
#include <QObject>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace vlm {

struct ActionListCaptions {
  QString selectAll;     // "Select All Actions"
  QString deselectAll;   // "Deselect All Actions"
  QString selectShown;   // with %1 for the number of actions shown
  QString deselectShown;
};

class FilteredActionList final : public QObject {
  Q_OBJECT

 public:
  FilteredActionList(QListWidget& list, QPushButton& select, QPushButton& deselect, QLabel& count,
                     ActionListCaptions captions, QObject* parent = nullptr);

  // After the list has been filled: tooltips on the action rows, the count, the captions.
  void listFilled();

  // Shows only the rows the text finds (every row for an empty text).
  void setFilterText(const QString& text);
  bool filterSet() const { return filterSet_; }

  // "12 of 353 ticked".
  void updateTickCount();

 private:
  void setActionToolTips();
  int actionRowCount() const;
  void holdWidths();
  void updateButtons();

  QListWidget& list_;
  QPushButton& select_;
  QPushButton& deselect_;
  QLabel& count_;
  ActionListCaptions captions_;
  bool filterSet_ = false;
};

}  // namespace vlm
