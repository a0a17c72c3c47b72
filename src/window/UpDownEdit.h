#pragma once
// A short edit with an up-down spinner beside it. The edit takes any text of up to two characters;
// a character past those is refused visibly: a tooltip at the edit says why, and inputRefused
// passes the same reason on (for the window's status line). The spinner steps its position within
// the range and writes it into the edit, starting from the edit's number when it holds one.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vlm {

class UpDownEdit final : public QWidget {
  Q_OBJECT

 public:
  UpDownEdit(const QString& editName, const QString& spinnerName, int minimum, int maximum,
             QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  QString text() const;
  void setText(const QString& text);

  // "at most 99: the field takes two digits, the third was not taken"
  QString refusalReason() const;

 signals:
  void inputRefused(const QString& reason);

 public slots:
  void stepBy(int steps);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refuseInput();

  QLineEdit* edit_;
  QWidget* spinner_;
  int minimum_;
  int maximum_;
  int position_;
};

}  // namespace vlm
