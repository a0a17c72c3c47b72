#pragma once
// What every window test sets up the same way: the offscreen platform's notices kept out of the
// output, a home and projects directory of the test's own, the window's controls by name, and
// typing over a field's text as a person does.
#include <QString>
#include <QWidget>

class QLineEdit;

namespace vlm::test {

// Keeps the notices of what the offscreen platform cannot do for shown windows and popups out of
// the test output; every other message passes on.
void quietOffscreenNotices();

// HOME and VlmProjects point at the given directories; the SDK and host path variables are unset.
void useTestDirectories(const QString& home, const QString& projectsDir);

// The window's child control of that object name; a missing control ends the test program.
template <typename T>
T* control(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) qFatal("no control %s", name);
  return found;
}

// Shows the window and waits until it is the active one (a warning when it does not become so).
void showActive(QWidget& window);

// Focuses the edit, selects its text, deletes it and types the new text key by key.
void retype(QLineEdit* edit, const QString& text);

}  // namespace vlm::test
