/*
 * Writes factory contents into a DataImage record by record, using the record layouts and
 * constants of Module1.h. Each per-record default ignores an out-of-range number, sets the bytes
 * it is given, and writes a generated name through storeTitle. DataDefault runs every one of them
 * over a whole image. The argument-less overloads apply the same defaults to the shared Image.
 */
#include "model/Defaults.h"

#include "model/Helpers.h"
#include "model/Module1.h"

#include <algorithm>
#include <string>

namespace Module1 {

namespace {

// first and last are both inclusive, so fill(r, 0, 9, 0) clears ten bytes.
template <std::size_t N> void fill(std::array<std::uint8_t, N>& bytes, int first, int last, std::uint8_t v) {
    std::fill(bytes.begin() + first, bytes.begin() + last + 1, v);
}

// A fixed-size window at offset, so storeTitle always gets exactly TitleBytes bytes.
template <class Bytes> std::span<std::uint8_t, TitleBytes> titleOf(Bytes& bytes, int offset) {
    return std::span<std::uint8_t, TitleBytes>(bytes.data() + offset, TitleBytes);
}

// Digits of n via BcdConv, as the numbered default titles spell them.
std::string threeDigits(int n) {
    BcdConv(n);
    // Each digit becomes its ASCII character: digits 0, 1, 2 give "012".
    return {static_cast<char>('0' + BcdNum[0]), static_cast<char>('0' + BcdNum[1]),
            static_cast<char>('0' + BcdNum[2])};
}
std::string twoDigits(int n) {
    // Keeps the last two of the three digits, so "012" becomes "12".
    return threeDigits(n).substr(1);
}

// Head of a factory switch record: bytes 0..9 of the normal half, 56..59 of the hold half.
struct SwHead {
    std::uint8_t type, param, led, audio1, holdType;
    std::string_view title;
};

constexpr SwHead SwUntitled{SwNone, 0, LedNone, 0, SwNone, "Untitled"};
constexpr SwHead SwPageStore{SwPagePlus, 0, LedPurple, 0, SwIaStore, "PG+/Store"};

// Loop and function switches share one shape, type SwIa with a red LED, and differ only in the
// audio assignment and title.
constexpr SwHead iaHead(std::uint8_t assign, std::string_view title) {
    return {SwIa, 0, LedRed, assign, SwNone, title};
}

// Rows 0..39 by their own line; the rows 40..89 are all Untitled but for switch 4.
constexpr std::array<SwHead, 40> SwHeads{{
    {SwPreset, 0, LedBlue, 0, SwNone, "Preset1"},
    {SwPreset, 1, LedBlue, 0, SwNone, "Preset2"},
    {SwPreset, 2, LedBlue, 0, SwNone, "Preset3"},
    {SwPreset, 3, LedBlue, 0, SwNone, "Preset4"},
    SwPageStore,
    {SwBankMinus, 0, LedPurple, 0, SwBankMinus, "Bank-"},
    {SwBankPlus, 0, LedPurple, 0, SwBankPlus, "Bank+"},
    SwUntitled,
    SwUntitled,
    SwUntitled,
    // page 1
    iaHead(1, "Loop.1"),
    iaHead(2, "Loop.2"),
    iaHead(3, "Loop.3"),
    iaHead(4, "Loop.4"),
    SwPageStore,
    iaHead(5, "Loop.5"),
    iaHead(7, "Loop.7"),
    SwUntitled,
    SwUntitled,
    SwUntitled,
    // page 2
    iaHead(9, "Loop.9"),
    iaHead(AudFunc1, "Func.1"),
    iaHead(AudFunc1 + 1, "Func.2"),
    iaHead(AudFunc1 + 2, "Func.3"),
    SwPageStore,
    iaHead(AudFunc4, "Func.4"),
    {SwTapTempo, 0, LedPurple, 0, SwNone, "Tap"},
    SwUntitled,
    SwUntitled,
    SwUntitled,
    // page 3
    iaHead(AudOutL, "Out.L"),
    iaHead(AudOutR, "Out.R"),
    iaHead(AudInBuf, "In.Buf"),
    iaHead(AudIn2, "In.2"),
    SwPageStore,
    {SwPstBpmMinus, 0, LedPurple, 0, SwPstBpmMinus, "Pst.BPM-"},
    {SwPstBpmPlus, 0, LedPurple, 0, SwPstBpmPlus, "Pst.BPM+"},
    SwUntitled,
    SwUntitled,
    SwUntitled,
}};

const SwHead& swHead(int row) {
    // Rows past the table follow one rule: the row whose number modulo SwRec::Switches is 4 gets
    // PG+/Store, and every other row gets Untitled.
    if (row < static_cast<int>(SwHeads.size())) return SwHeads[static_cast<std::size_t>(row)];
    return row % SwRec::Switches == 4 ? SwPageStore : SwUntitled;
}

} // namespace

void defaultLoopOrder(std::span<std::uint8_t, PstRec::Bytes> preset) {
    // Every order cell starts empty before the default chain is written.
    std::fill(preset.begin() + PstRec::OrderArea, preset.begin() + PstRec::OrderAreaEnd + 1,
              static_cast<std::uint8_t>(ElemEmpty));
    // Row 0 holds ElemIn + c for each column c from 0 to ElemOutL.
    for (int c = 0; c <= ElemOutL; ++c)
        preset[static_cast<std::size_t>(PstRec::orderCell(0, c))] = static_cast<std::uint8_t>(ElemIn + c);
    // Out.R takes row 1 in Out.L's column.
    preset[static_cast<std::size_t>(PstRec::orderCell(1, ElemOutL))] = ElemOutR;
}

void PstDefault(DataImage& image, int n) {
    // An out-of-range preset number is ignored, as in every per-record default below.
    if (n < 0 || n >= PstRec::Count) return;
    auto& r = image.DataPst[static_cast<std::size_t>(n)];
    fill(r, 0, PstRec::MidiEnd, 0);
    defaultLoopOrder(r);
    // Out.L and In.Buf (switches 0 and 2 of switch page 3) are on in every factory preset.
    r[PstRec::iaWord(0, 3)] = 0x05;
    r[PstRec::Xpdl] = PstRec::XpdlNone;
    r[PstRec::Tempo] = 120;
    // Only presets 0 .. 127 get a first MIDI message of type MsgPc, whose second byte is the
    // preset index itself.
    if (n < 128) {
        r[PstRec::midi(0) + PstRec::MsgType] = MsgPc;
        r[PstRec::midi(0) + PstRec::MsgB2] = static_cast<std::uint8_t>(n);
    }
    const std::string title =
        n == PstRec::GlobalPreset ? std::string("Global.Pst") : "Preset." + threeDigits(n + 1);
    storeTitle(titleOf(r, PstRec::Title), title);
}

void SngDefault(DataImage& image, int n) {
    if (n < 0 || n >= SngRec::Count) return;
    auto& r = image.DataSng[static_cast<std::size_t>(n)];
    // Clears every byte before the title.
    fill(r, 0, SngRec::Title - 1, 0);
    // Nine slots, 0 .. 8: slot s points at preset s and takes the global tempo.
    for (int s = 0; s <= 8; ++s) {
        r[static_cast<std::size_t>(SngRec::slot(s) + SngRec::SlotPstLo)] = static_cast<std::uint8_t>(s);
        r[static_cast<std::size_t>(SngRec::slot(s) + SngRec::SlotTempo)] = BpmGlobal;
    }
    storeTitle(titleOf(r, SngRec::Title), "Song." + threeDigits(n + 1));
}

void SetDefault(DataImage& image, int n) {
    if (n < 0 || n >= SetRec::Count) return;
    auto& r = image.DataSet[static_cast<std::size_t>(n)];
    // Only the song-number bytes of each slot are written: slot m names song m with high byte 0,
    // and the other slot bytes keep whatever they held.
    for (int m = 0; m < SetRec::Slots; ++m) {
        r[static_cast<std::size_t>(SetRec::slot(m) + SetRec::SlotSngHi)] = 0;
        r[static_cast<std::size_t>(SetRec::slot(m) + SetRec::SlotSngLo)] = static_cast<std::uint8_t>(m);
    }
    storeTitle(titleOf(r, SetRec::Title), "Setlist." + twoDigits(n + 1));
}

void SwDefault(DataImage& image, int row) {
    if (row < 0 || row >= SwRec::Count) return;
    auto& r = image.DataSw[static_cast<std::size_t>(row)];
    // Clears everything before the title, the hold half included, before the head is copied in.
    fill(r, 0, SwRec::Title - 1, 0);
    const SwHead& h = swHead(row);
    r[SwRec::Normal + SwHalf::Type] = h.type;
    r[SwRec::Normal + SwHalf::Param] = h.param;
    r[SwRec::Normal + SwHalf::Led] = h.led;
    r[SwRec::Normal + SwHalf::Audio] = h.audio1;
    // Only the type of the hold half comes from the head; its other bytes stay 0.
    r[SwRec::Hold + SwHalf::Type] = h.holdType;
    storeTitle(titleOf(r, SwRec::Title), h.title);
}

void PgTtlDefault(DataImage& image) {
    // Titles 10..16 are never shown; their sixth byte runs on past "9" (":" .. "@").
    for (int p = 0; p < PgTtlRec::Count; ++p) {
        // The sixth character is '1' + p, so page 0 is named Page.1.
        const char t[] = {'P', 'a', 'g', 'e', '.', static_cast<char>('1' + p)};
        storeTitle(titleOf(image.DataPgTtl, PgTtlRec::title(p)), std::string_view(t, sizeof t));
    }
}

void DevDefault(DataImage& image, int n) {
    if (n < 0 || n >= DevRec::Count) return;
    auto e = slotEntry(image.DataDev, n);
    std::fill(e.begin(), e.begin() + DevRec::Title, 0);
    // Only device 0 listens on channel 0; every other device starts with ChannelNone.
    e[DevRec::Channel] = n == 0 ? 0 : ChannelNone;
    e[DevRec::PcOffset] = 1;
    e[DevRec::MaxScroll] = ProgramMax;
    storeTitle(e.subspan<DevRec::Title, TitleBytes>(), "Device." + twoDigits(n + 1));
}

void XpdlDefault(DataImage& image, int n) {
    if (n < 0 || n >= XpdlRec::Count) return;
    auto e = slotEntry(image.DataXpdl, n);
    // Bytes before the title are cleared, then the four fields below are set.
    std::fill(e.begin(), e.begin() + XpdlRec::Title, 0);
    e[XpdlRec::Cc] = ValueNone;
    e[XpdlRec::MaxValue] = ProgramMax;
    e[XpdlRec::BegValue] = ValueNone;
    e[XpdlRec::Rate] = 10;
    storeTitle(e.subspan<XpdlRec::Title, TitleBytes>(), "XPDL." + twoDigits(n + 1));
}

void SysDefault(DataImage& image, int n) {
    if (n < 0 || n >= SysRec::Count) return;
    auto e = slotEntry(image.DataSys, n);
    // The data bytes are filled with SysRec::Empty rather than 0.
    std::fill(e.begin(), e.begin() + SysRec::DataBytes, SysRec::Empty);
    storeTitle(e.subspan<SysRec::Title, TitleBytes>(), "SysEx." + twoDigits(n + 1));
}

void GlbDefault(DataImage& image) {
    auto& g = image.DataGlb;
    // Zeroed first, so every field not named below stays 0.
    g.fill(0);
    g[GlbRec::InChannel] = ChannelNone;
    g[GlbRec::TempoCc] = ValueNone;
    g[GlbRec::TempoOn] = 127;
    g[GlbRec::OperationMode] = 0;
    g[GlbRec::SecondPress] = 1;
    g[GlbRec::PresetsPerSong] = 4;
    g[GlbRec::MaxBankSong] = 199;
    g[GlbRec::MaxPageScroll] = 3;
    g[GlbRec::MaxPageExecute] = 3;
    g[GlbRec::HoldTime] = 0;
    g[GlbRec::HoldScroll] = 0;
    g[GlbRec::LcdBrightness] = 5;
}

void SecDefault(DataImage& image) {
    auto& s = image.DataSec;
    s.fill(0);
    s[SecRec::SerialLetter] = 80; // "P"
    s[SecRec::Serial1] = 0;
    s[SecRec::Serial2] = SecRec::Serial2Fixed;
    s[SecRec::Serial3] = 0;
}

void DataDefault(DataImage& image) {
    // Each record type is rebuilt over its full count in turn, then the single blocks.
    for (int n = 0; n < PstRec::Count; ++n)
        PstDefault(image, n);
    for (int n = 0; n < SngRec::Count; ++n)
        SngDefault(image, n);
    for (int n = 0; n < SetRec::Count; ++n)
        SetDefault(image, n);
    for (int row = 0; row < SwRec::Count; ++row)
        SwDefault(image, row);
    PgTtlDefault(image);
    for (int n = 0; n < DevRec::Count; ++n)
        DevDefault(image, n);
    for (int n = 0; n < SysRec::Count; ++n)
        SysDefault(image, n);
    for (int n = 0; n < XpdlRec::Count; ++n)
        XpdlDefault(image, n);
    GlbDefault(image);
    SecDefault(image);
}

void PstDefault(int n) {
    // Each argument-less overload applies the same default to the shared Image.
    PstDefault(Image, n);
}
void SngDefault(int n) {
    SngDefault(Image, n);
}
void SetDefault(int n) {
    SetDefault(Image, n);
}
void SwDefault(int row) {
    SwDefault(Image, row);
}
void PgTtlDefault() {
    PgTtlDefault(Image);
}
void DevDefault(int n) {
    DevDefault(Image, n);
}
void XpdlDefault(int n) {
    XpdlDefault(Image, n);
}
void SysDefault(int n) {
    SysDefault(Image, n);
}
void GlbDefault() {
    GlbDefault(Image);
}
void SecDefault() {
    SecDefault(Image);
}
void DataDefault() {
    DataDefault(Image);
}

} // namespace Module1
