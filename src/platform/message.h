#pragma once
// What a window tells the player in one modal box with an OK button: text,
// title and icon, as the data side decides them. Plain C++: the data side
// returns a Message (or a result with an std::optional<Message>), and the
// window passes it to MessageBox::show unchanged. Texts are Windows-1252
// bytes, like everything read from the files.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace marnolt {

enum class MessageIcon { None, Information, Exclamation };

// The title the program gives its own messages.
inline constexpr const char* kProgramTitle = "Lotto Quorvel Software";

struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  bool operator==(const Message&) const = default;
};

// A failure or a notice of the program's own: titled kProgramTitle.
inline Message programMessage(std::string text, MessageIcon icon = MessageIcon::Exclamation) {
  return Message{std::move(text), kProgramTitle, icon};
}

// A step's result, or the message to show instead when it could not be done
// (the result is then empty).
template <typename Result>
struct Reported {
  Result result{};
  std::optional<Message> message;
};

// Runs `step`; an `Error` it throws becomes the message `toMessage(error)`.
template <typename Error, typename Step, typename ToMessage>
[[nodiscard]]
auto reportFailure(Step&& step, ToMessage&& toMessage) -> Reported<std::invoke_result_t<Step>> {
  try {
    return {std::forward<Step>(step)(), std::nullopt};
  } catch (const Error& error) {
    return {{}, toMessage(error)};
  }
}

}  // namespace marnolt
