/*
 * Builds a short line edit with a pair of arrow buttons and steps a number from the arrows or from
 * the Up and Down keys. Both routes end in stepBy, which reads the edit, clamps to the range and
 * writes the result back; position_ remembers the last number for when the text is none. Input the
 * edit rejects goes through refuseInput to a tooltip and to the inputRefused signal.
 */
#include "window/UpDownEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace vlm {
namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  // Clicking an arrow takes no focus, so an edit that is being typed in keeps it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  button->setFixedWidth(18);
  return button;
}

}  // namespace

UpDownEdit::UpDownEdit(const QString& editName, const QString& spinnerName, int minimum,
                       int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum) {
  edit_ = new QLineEdit(this);
  edit_->setObjectName(editName);
  edit_->setMaxLength(2);
  connect(edit_, &QLineEdit::inputRejected, this, &UpDownEdit::refuseInput);
  setToolTip(QStringLiteral("A whole number from %1 to %2; Up and Down step it").arg(minimum).arg(maximum));
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
  // Lets eventFilter see the edit's key presses before the edit does.
  edit_->installEventFilter(this);

  spinner_ = new QWidget(this);
  spinner_->setObjectName(spinnerName);
  auto* up = arrowButton(Qt::UpArrow, spinner_);
  auto* down = arrowButton(Qt::DownArrow, spinner_);
  up->setObjectName(spinnerName + QStringLiteral("Up"));
  down->setObjectName(spinnerName + QStringLiteral("Down"));
  auto* arrows = new QVBoxLayout(spinner_);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up);
  arrows->addWidget(down);
  spinner_->setFixedHeight(edit_->sizeHint().height());
  connect(up, &QToolButton::clicked, this, [this] { stepBy(1); });
  connect(down, &QToolButton::clicked, this, [this] { stepBy(-1); });

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(edit_);
  row->addWidget(spinner_);
  row->addStretch(1);
  setFocusProxy(edit_);
}

QString UpDownEdit::text() const { return edit_->text(); }

void UpDownEdit::setText(const QString& text) {
  edit_->setText(text);
  bool isNumber = false;
  const int value = text.toInt(&isNumber);
  // Text that is no number, empty text included, leaves position_ alone, so the next step goes on
  // from the last number.
  if (isNumber) position_ = qBound(minimum_, value, maximum_);
}

QString UpDownEdit::refusalReason() const {
  return QStringLiteral("at most %1: the field takes %2 characters, the next one was not taken")
      .arg(maximum_)
      .arg(edit_->maxLength());
}

void UpDownEdit::refuseInput() {
  const QString reason = refusalReason();
  QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())), reason, edit_);
  emit inputRefused(reason);
}

void UpDownEdit::stepBy(int steps) {
  bool isNumber = false;
  const int value = edit_->text().trimmed().toInt(&isNumber);
  // The typed number is clamped before the step: in a range of 1 to 99, "0" counts as 1 and Up
  // writes 2, while Up at 99 stays at 99. Without a number the step starts from position_.
  if (isNumber) position_ = qBound(minimum_, value, maximum_);
  position_ = qBound(minimum_, position_ + steps, maximum_);
  edit_->setText(QString::number(position_));
}

bool UpDownEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      stepBy(key == Qt::Key_Up ? 1 : -1);
      // Consumed here, so the edit does not handle the key as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vlm
