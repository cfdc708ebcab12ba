#pragma once
// Whether a copy of one of the data folder's files reads as the program reads
// that file, and a draw file holds real draws, so that a new copy (the
// update's) is looked over before it takes the old one's place.

#include <filesystem>
#include <string>
#include <string_view>

namespace marnolt {

// What is wrong with the file at `path` as the data file `name` (the bare
// name, matched without regard to case), in words that follow the file's
// name: "is not a draw history: it ends in the middle of record 1". Empty
// when it reads whole as that file's records and, for the two draw files,
// when it holds at least kRecentDrawCount draws, each dated a real day
// ("mm-dd-yyyy") no later than the day after `today` ("mm-dd-yyyy"), with
// five balls and a Mega Ball of two digits each (01 to 99) and a group-play
// code of eight digits. Empty too for a name that is not one of the draw
// files, the amounts or the selection lines. The file is read once, at most
// kRecordFileSizeCap bytes of it, and only its text is held.
std::string dataFileProblem(std::string_view name, const std::filesystem::path& path,
                            std::string_view today);

}  // namespace marnolt
