#pragma once
// Modal message boxes with a fixed text, title and icon.
//
// Tests install a recorder: every box is then recorded instead of shown and
// answered from the recorder's queue of answers (OK, or the first button,
// when the queue is empty).

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/message.h"

class QWidget;

namespace marnolt {

class MessageBox {
 public:
  enum class Icon { None, Information, Exclamation, Critical, Question };
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
  enum class Answer { Ok, Cancel, Yes, No };

  struct Shown {
    QString text;
    QString title;
    Icon icon;
    Buttons buttons;
  };

  // Shows the box and waits for the player's answer.
  static Answer show(QWidget* parent, const QString& text, const QString& title,
                     Icon icon = Icon::None, Buttons buttons = Buttons::Ok);

  // Shows what the data side decided to tell the player: its Windows-1252
  // text and title, its icon, an OK button.
  static void show(QWidget* parent, const Message& message);

  // The title the program gives its own messages.
  static QString programTitle();

  class Recorder {
   public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Shown> shown;
    std::deque<Answer> answers;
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
