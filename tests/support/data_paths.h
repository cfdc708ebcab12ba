#pragma once
// The data files of an installation, relative to its folder, as the tests
// write and read them.

namespace marnolt::testing {

inline constexpr const char* kRecent = "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat";
inline constexpr const char* kHistory = "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat";
inline constexpr const char* kAmounts = "QVLNUMBERS/QVL6MEG/QvlMeg.Win";
inline constexpr const char* kNext = "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY";
inline constexpr const char* kPrevious = "QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY";
inline constexpr const char* kWork = "QVLNUMBERS/QVL6MEG/QVL6MEG5.PLY";
inline constexpr const char* kCurrent = "QVLNUMBERS/QVL6MEG/QVL6MEG7.PLY";
inline constexpr const char* kBackup = "QVLNUMBERS/QVL6MEG/QVL6MEG1.Sav";
inline constexpr const char* kSelection = "QVLNUMBERS/QVL6MEG/QVL6MEG9.Sel";
inline constexpr const char* kCalendar = "QVLNUM22.Dte";

}  // namespace marnolt::testing
