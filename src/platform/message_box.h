#pragma once
// Modal message boxes with a fixed text, title and icon, and one OK button.
//
// Tests install a recorder: every box is then recorded instead of shown.

#include <QString>
#include <functional>
#include <vector>

#include "platform/message.h"

class QWidget;

namespace marnolt {

class MessageBox {
 public:
  enum class Icon { None, Information, Exclamation };

  struct Shown {
    QString text;
    QString title;
    Icon icon;
  };

  // Shows the box and waits until the player closes it.
  static void show(QWidget* parent, const QString& text, const QString& title,
                   Icon icon = Icon::None);

  // Shows what the data side decided to tell the player: its Windows-1252
  // text and title, its icon, an OK button.
  static void show(QWidget* parent, const Message& message);

  // The title the program gives its own messages.
  static QString programTitle();

  // True while a box is open: from its showing until the player closes it
  // (under a recorder, while its onShow runs).
  static bool isOpen();

  class Recorder {
   public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Shown> shown;
    // Called for every box recorded (tests use it to fail on unexpected boxes).
    std::function<void(const Shown&)> onShow;
    // Boxes are also shown for real (for a test that looks at the box itself)
    // and answered by whoever closes them.
    bool showAsWell = false;

   private:
    Recorder* previous_ = nullptr;
  };
};

}  // namespace marnolt
