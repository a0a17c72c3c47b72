/*
 * Decides which rule an update of a project runs under, asking the user only when some file is
 * neither new nor identical. updateRuleFor answers Merge by itself or calls the one stored
 * question function, which setUpdateQuestionFunction can exchange. The default function prints the
 * files and cancels where there is no display; otherwise it runs a modal dialog. That dialog lists
 * each file with its fateText and shows the diffText of the selected one, and an empty answer
 * stands for Cancel throughout.
 */
#include "window/UpdateQuestion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstdio>

#include "window/ModalMessages.h"
#include "merge/UnifiedDiff.h"
#include "templates/Messages.h"

namespace vlm {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// An empty list also asks nothing, and a single file with any other fate is enough to ask.
bool asksNothing(const std::vector<PlannedFile>& files) {
  for (const PlannedFile& file : files) {
    if (file.change != FileChange::Created && file.change != FileChange::Identical) return false;
  }
  return true;
}

bool hasChangeOf(const std::vector<PlannedFile>& files, FileChange change) {
  for (const PlannedFile& file : files) {
    if (file.change == change) return true;
  }
  return false;
}

// The box: the files and their fates above, the diff of the selected one below.
class UpdateDialog final : public QDialog {
 public:
  UpdateDialog(QWidget* owner, const std::vector<PlannedFile>& files) : QDialog(owner), files_(files) {
    setObjectName(QStringLiteral("UpdateQuestion"));
    setWindowTitle(QString::fromUtf8(kProgramCaption.data(), static_cast<int>(kProgramCaption.size())));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(headingText(), this));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    list_ = new QListWidget(splitter);
    list_->setObjectName(QStringLiteral("UpdateFiles"));
    for (const PlannedFile& file : files_) list_->addItem(fateText(file) + QStringLiteral("    ") + qs(file.path));
    diff_ = new QPlainTextEdit(splitter);
    diff_->setObjectName(QStringLiteral("UpdateDiff"));
    diff_->setReadOnly(true);
    diff_->setLineWrapMode(QPlainTextEdit::NoWrap);
    diff_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    diff_->setPlaceholderText(QStringLiteral("Select a file to see what changes in it"));
    layout->addWidget(splitter, 1);
    // Rows were added in the order of files_ and are not sorted, so the row number is the index
    // into files_. Row -1 means no current item and must not be used as an index; the diff then
    // stays as it was.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row >= 0) diff_->setPlainText(diffText(files_[static_cast<std::size_t>(row)]));
    });
    addButtons(*layout);
    resize(900, 600);
  }

  std::optional<UpdateRule> answer() const { return answer_; }

 private:
  QString headingText() const {
    QString text = QStringLiteral("This project is already there. What the create command does with each file "
                                  "(select one to see its changes):\nReplace writes the generated version of "
                                  "every file you changed and keeps yours beside it as NAME.orig.");
    if (hasChangeOf(files_, FileChange::Conflict)) {
      text += QStringLiteral("\nIn conflict: you and the generator changed the same place. Merge writes both "
                             "sides between conflict markers (<<<<<<< developer, =======, >>>>>>> generator).");
    }
    if (hasChangeOf(files_, FileChange::Replaced)) {
      text += QStringLiteral("\nChanged, no record: the project has no record of what was generated, so these "
                             "cannot be merged. Merge leaves them as they are.");
    }
    return text;
  }

  void addButtons(QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* replace = buttons->addButton(QStringLiteral("Replace"), QDialogButtonBox::AcceptRole);
    QPushButton* merge = buttons->addButton(QStringLiteral("Merge"), QDialogButtonBox::AcceptRole);
    // Both Replace and Merge have the accept role, so the role cannot tell them apart; each
    // button's own clicked signal carries its rule instead.
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    replace->setObjectName(QStringLiteral("UpdateReplace"));
    merge->setObjectName(QStringLiteral("UpdateMerge"));
    // Enter gives Merge only if no file is in conflict or without a record. One such file makes
    // Cancel the default, so a hasty Enter changes nothing.
    const bool safe = !hasChangeOf(files_, FileChange::Conflict) && !hasChangeOf(files_, FileChange::Replaced);
    (safe ? merge : cancel)->setDefault(true);
    connect(replace, &QPushButton::clicked, this, [this] { choose(UpdateRule::Replace); });
    connect(merge, &QPushButton::clicked, this, [this] { choose(UpdateRule::Merge); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout.addWidget(buttons);
  }

  void choose(UpdateRule rule) {
    // Stored before accept ends the dialog's exec, because the caller reads answer() right after
    // it. Cancel, Escape and closing the window do not come through here and leave answer_ empty.
    answer_ = rule;
    accept();
  }

  // A reference, not a copy: the caller's vector must outlive the dialog. It does in
  // defaultUpdateQuestion, where the dialog is a local that ends before the call returns.
  const std::vector<PlannedFile>& files_;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* diff_ = nullptr;
  std::optional<UpdateRule> answer_;
};

std::optional<UpdateRule> defaultUpdateQuestion(QWidget* owner, const std::vector<PlannedFile>& files) {
  // Checked before the dialog is made, since exec would wait for an answer that nobody can give.
  if (runsWithoutDisplay()) {
    std::fprintf(stderr, "The project is already there; nobody can answer here: Cancel\n");
    for (const PlannedFile& file : files) {
      std::fprintf(stderr, "  %s  %s\n", fateText(file).toUtf8().constData(), file.path.c_str());
    }
    std::fflush(stderr);
    return std::nullopt;
  }
  UpdateDialog dialog(owner, files);
  dialog.exec();
  return dialog.answer();
}

UpdateQuestionFunction& updateQuestionFunction() {
  // Created on first use and shared by the setter and updateRuleFor, so an exchanged function
  // holds for every later question.
  static UpdateQuestionFunction function = defaultUpdateQuestion;
  return function;
}

}  // namespace

UpdateQuestionFunction setUpdateQuestionFunction(UpdateQuestionFunction function) {
  // The move leaves the stored function unspecified, so the next line has to assign it in every
  // case. An empty argument becomes the default, because calling an empty std::function throws.
  // The returned function can be passed back in to undo the exchange.
  UpdateQuestionFunction previous = std::move(updateQuestionFunction());
  updateQuestionFunction() = function ? std::move(function) : UpdateQuestionFunction(defaultUpdateQuestion);
  return previous;
}

std::optional<UpdateRule> updateRuleFor(QWidget* owner, const std::vector<PlannedFile>& files) {
  if (asksNothing(files)) return UpdateRule::Merge;
  return updateQuestionFunction()(owner, files);
}

QString fateText(const PlannedFile& file) {
  switch (file.change) {
    case FileChange::Created:
      return QStringLiteral("new");
    case FileChange::Updated:
      return QStringLiteral("updated");
    case FileChange::Identical:
      return QStringLiteral("up to date");
    case FileChange::Kept:
      return QStringLiteral("kept: your changes");
    case FileChange::Merged:
      return QStringLiteral("merged: your changes and the new lines");
    case FileChange::Conflict:
      // One conflict reads "1 place", three read "3 places".
      return file.conflicts.size() == 1 ? QStringLiteral("in conflict: 1 place")
                                        : QStringLiteral("in conflict: %1 places").arg(file.conflicts.size());
    case FileChange::Replaced:
      return QStringLiteral("changed, no record");
  }
  return {};
}

QString diffText(const PlannedFile& file) {
  const std::optional<std::string> after = bytesToWrite(file, UpdateRule::Merge);
  // No bytes to write and bytes equal to the current ones both mean that Merge changes nothing, so
  // a sentence stands in for an empty diff. The rule is always Merge here; what Replace would
  // write is not shown.
  if (!after || *after == file.current) return QStringLiteral("(Merge leaves this file as it is)");
  return QString::fromLocal8Bit(unifiedDiff(file.current, *after, file.path + " (now)", file.path + " (after Merge)"));
}

}  // namespace vlm
