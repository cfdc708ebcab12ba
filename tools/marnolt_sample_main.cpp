// marnolt-sample: writes a sample installation folder for a chosen day.
// See usage() for the options.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <QGuiApplication>

#include "platform/clock.h"
#include "files/paths.h"
#include "tools/ball_pictures.h"
#include "tools/sample_installation.h"

namespace {

using marnolt::sample::Options;

// This text is printed for --help and -h. Errors only point to it through fail().
void usage(std::ostream& out) {
  out << "Usage: marnolt-sample --out DIR [options]\n"
         "Writes a sample installation into DIR: the draw calendars, the draw files,\n"
         "the amounts, the selection lines, the next and previous plays and the ball\n"
         "pictures. The same options and seed always give the same files.\n"
         "\n"
         "  --out DIR             installation folder to write (required; created)\n"
         "  --today mm-dd-yyyy    the day to write it for (default: today)\n"
         "  --draws N             draws the history lists show (default 1000; the\n"
         "                        file holds one more; the history must stay after\n"
         "                        the year 1000, about 100,000 draws back from now)\n"
         "  --recent N            draws the recent-draws file lists (default 20;\n"
         "                        the file holds one more)\n"
         "  --previous-plays N    previous plays, newest draw first (default 40)\n"
         "  --next-plays N        plays for the coming draws (default 6)\n"
         "  --seed N              seed of the random numbers (default 1)\n"
         "  --server-folder DIR   also write a draw-data server folder for the update:\n"
         "                        the installation is then one draw behind, DIR/D:/QVL/\n"
         "                        Z2-Meg/Qvl6 holds the draw files with that draw, the\n"
         "                        next plays start on its day, and PWF.TXT and\n"
         "                        PWF2.TXT hold the demo password and login\n"
         "  --no-pictures         write no ball pictures\n"
         "  --help                show this text\n"
         "\n"
         "Draws fall on Tuesdays and Fridays; the newest is the last draw day before\n"
         "today.\n";
}

// The number must fill the whole text: "12x" stops at 'x', and a sign, a blank or an empty text is
// refused. A value too large for Number gives an error code, so every such case returns nullopt.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Qt's note about a missing runtime folder means nothing for drawing
// pictures offscreen; everything else goes through.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only messages that begin with "QStandardPaths:" are dropped. Everything else is formatted as
  // Qt would format it and written to stderr.
  if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Exit code 2 marks a wrong command line, while failures during writing return 1.
int fail(const std::string& message) {
  std::cerr << "marnolt-sample: " << message << "\n(see marnolt-sample --help)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string out;
  std::string today;
  bool pictures = true;

  // Only --help, -h and --no-pictures stand alone; every other argument takes the next one as its
  // value. So an unknown option in last place is reported as a missing value.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      return 0;
    }
    if (arg == "--no-pictures") {
      pictures = false;
      continue;
    }
    if (i + 1 >= argc) return fail("missing value after " + std::string(arg));
    std::string_view value = argv[++i];
    // The target keeps its default unless the whole value parses as a count.
    auto count = [&](std::size_t& target) {
      auto n = parseNumber<std::size_t>(value);
      if (!n) return false;
      target = *n;
      return true;
    };
    bool ok = true;
    if (arg == "--out") {
      out = value;
    } else if (arg == "--today") {
      today = value;
    } else if (arg == "--draws") {
      ok = count(options.draws);
    } else if (arg == "--recent") {
      ok = count(options.recent);
    } else if (arg == "--previous-plays") {
      ok = count(options.previousPlays);
    } else if (arg == "--next-plays") {
      ok = count(options.nextPlays);
    } else if (arg == "--server-folder") {
      options.serverFolder = std::filesystem::path(value);
    } else if (arg == "--seed") {
      // The seed is parsed as a 64-bit number and is stored only when it parses.
      auto n = parseNumber<std::uint64_t>(value);
      ok = n.has_value();
      if (n) options.seed = *n;
    } else {
      return fail("unknown option " + std::string(arg));
    }
    if (!ok) return fail("not a number: " + std::string(arg) + " " + std::string(value));
  }
  if (out.empty()) return fail("--out DIR is required");
  // Without --today the clock's date is used. Either way the date is checked before any file is
  // written.
  options.today = today.empty() ? marnolt::Clock::today() : today;
  if (!marnolt::sample::parseDate(options.today)) {
    return fail("--today takes a date mm-dd-yyyy, not \"" + options.today + "\"");
  }

  // writeInstallation refuses a bad request (for example, too long a history) with
  // invalid_argument, which is reported as a command-line error. Any other failure gives exit code
  // 1.
  try {
    marnolt::sample::Written written = marnolt::sample::writeInstallation(out, options);
    int pictureCount = 0;
    if (pictures) {
      // The platform is set only when QT_QPA_PLATFORM is unset or empty, and it must be set before
      // QGuiApplication is created, so pictures can be drawn without a display.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qInstallMessageHandler(quietMessages);
      // The application exists only when pictures are wanted, and it lives until the pictures are
      // written.
      QGuiApplication app(argc, argv);
      pictureCount = marnolt::sample::writeBallPictures(
          marnolt::resolvePath(out, marnolt::files::kPicturesFolder));
    }
    std::cout << "Sample installation written to " << out << " for " << options.today << "\n"
              << "  newest draw " << written.newestDraw << ", history of " << written.historyRecords
              << " records back to " << written.oldestDraw << ", recent file "
              << written.recentRecords << " records\n"
              << "  " << options.previousPlays << " previous plays, " << options.nextPlays
              << " next plays, " << written.files.size() << " data files, " << pictureCount
              << " ball pictures\n";
    // The summary prints the demo login and password written into PWF.TXT and PWF2.TXT.
    if (options.serverFolder) {
      std::cout << "  server folder " << options.serverFolder->string() << " holds the draw of "
                << written.serverNewestDraw << " (login " << marnolt::sample::kDemoLogin
                << ", password " << marnolt::sample::kDemoPassword << ")\n";
    }
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  } catch (const std::exception& e) {
    std::cerr << "marnolt-sample: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
