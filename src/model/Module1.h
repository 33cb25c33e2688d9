#pragma once
// The module of globals through which the main window, the pages, the copy dialog
// and the device link hand state to each other. Plain C++: no Qt here.
#include "model/DataImage.h"
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace Module1 {

// The data image. The table names below are the ones every page uses; they are
// views of the one image so that a whole image can be staged and committed at once.
extern DataImage Image;
inline auto& DataPst = Image.DataPst;
inline auto& DataSng = Image.DataSng;
inline auto& DataSet = Image.DataSet;
inline auto& DataSw = Image.DataSw;
inline auto& DataPgTtl = Image.DataPgTtl;
inline auto& DataDev = Image.DataDev;
inline auto& DataXpdl = Image.DataXpdl;
inline auto& DataSys = Image.DataSys;
inline auto& DataGlb = Image.DataGlb;
inline auto& DataSec = Image.DataSec;

// Title caches: trimmed titles, rebuilt by Main::ReadTtl.
extern std::array<std::string, 801> TtlPst;
extern std::array<std::string, 800> TtlSng;
extern std::array<std::string, 64> TtlSet;
extern std::array<std::array<std::string, 10>, 9> TtlSw; // [page][switch]
extern std::array<std::string, 16> TtlPg;
extern std::array<std::string, 16> TtlDev;
extern std::array<std::string, 64> TtlXpdl;
extern std::array<std::string, 64> TtlSys;

// Integer arrays.
extern std::array<std::int64_t, 16> DevOffSet; // program-number offset of each device (0 or 1)
extern std::array<std::int64_t, 3> BcdNum;     // hundreds, tens, units left by BcdConv
extern std::array<std::int64_t, 2> Version;    // editor version digits 1, 5

// Byte buffers.
inline constexpr std::size_t DataFileSize = 263907;
extern std::array<std::uint8_t, 256> BufferData;         // landing block of area 4 and 8 reads
extern std::array<std::uint8_t, DataFileSize> BufferOut; // data file being written
extern std::array<std::uint8_t, DataFileSize> BufferIn;  // data file being checked

// Scalar flags.
extern std::int64_t ConnectDevice;    // 0 not connected, 1 update mode, 2 normal mode
extern std::int64_t ConnectDeviceOld; // state last drawn; 0 and 3 force a redraw
extern std::int64_t ForceQuit;
extern std::int64_t OutOfFw;
extern std::int64_t ChkBitError;
extern std::int64_t AddDumpArea;
extern std::int64_t Admin;    // set by an accepted administrator login
extern std::int64_t CopyWhat; // 0 preset, 1 song, 2 setlist, 3 switch
extern std::int64_t CopyArea; // 0 all, 1 audio, 2 MIDI, 3 title
extern std::int64_t CopyDone; // 0 waiting, 1 cancelled, 2 confirmed
extern std::int64_t CopyAdd;  // chosen target in the copy dialog's list

} // namespace Module1
