/*
 * Defines the storage of the shared globals declared in the header. Every array and flag starts
 * zeroed or empty, and Image is the single object that the header's Data* names refer to.
 */
#include "model/Module1.h"

namespace Module1 {

DataImage Image;

std::array<std::string, 801> TtlPst;
std::array<std::string, 800> TtlSng;
std::array<std::string, 64> TtlSet;
std::array<std::array<std::string, 10>, 9> TtlSw;
std::array<std::string, 16> TtlPg;
std::array<std::string, 16> TtlDev;
std::array<std::string, 64> TtlXpdl;
std::array<std::string, 64> TtlSys;

std::array<std::int64_t, 16> DevOffSet{};
std::array<std::int64_t, 3> BcdNum{};
std::array<std::int64_t, 2> Version{};

// Sized by the same DataFileSize constant the header declares, so file buffers and readers agree.
std::array<std::uint8_t, 256> BufferData{};
std::array<std::uint8_t, DataFileSize> BufferOut{};
std::array<std::uint8_t, DataFileSize> BufferIn{};

std::int64_t ConnectDevice = 0;
std::int64_t ConnectDeviceOld = 0;
std::int64_t ForceQuit = 0;
std::int64_t OutOfFw = 0;
std::int64_t ChkBitError = 0;
std::int64_t AddDumpArea = 0;
std::int64_t Admin = 0;
std::int64_t CopyWhat = 0;
std::int64_t CopyArea = 0;
std::int64_t CopyDone = 0;
std::int64_t CopyAdd = 0;

} // namespace Module1
