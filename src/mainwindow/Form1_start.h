#pragma once
// The program's start in its installation folder: main() runs it, and so does
// the tests' second copy of the program.

#include <filesystem>

class QApplication;

namespace marnolt {

// Claims `installFolder` for this copy of the program and runs the main
// window on it until the program ends; returns the exit code. When another
// copy runs in the folder already, tells the player so in one message and
// returns 1 without having touched the folder.
int runProgram(QApplication& application, const std::filesystem::path& installFolder);

}  // namespace marnolt
