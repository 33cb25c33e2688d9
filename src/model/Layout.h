#pragma once
// Record layouts and value codes of the data image. Every byte offset the pages,
// the device link, the data file and the viewer use is named here, so that no
// other code writes a bare offset into a record.
#include <array>
#include <cstdint>
#include <string_view>

namespace Module1 {

// A title field: the last 16 bytes of every record and slot entry that has one.
inline constexpr int TitleBytes = 16;
inline constexpr std::uint8_t TitlePad = 32;     // space
inline constexpr std::uint8_t TitleUnknown = 42; // "*": a typed character the device cannot show
inline constexpr std::uint8_t TitleFirstCode = 32;
inline constexpr std::uint8_t TitleLastCode = 122;

// ---------------------------------------------------------------------------
// Preset record (DataPst rows 0..800; row 800 is the global preset).
namespace PstRec {
inline constexpr int Bytes = 192;
inline constexpr int Count = 801;
inline constexpr int GlobalPreset = 800;
inline constexpr int UserPresets = 800;

// IA words: 16 bits, low byte first; bit s is switch s (0..8) of the switch page.
inline constexpr int IaLayer0 = 0;  // normal halves
inline constexpr int IaLayer1 = 16; // hold halves
inline constexpr int IaPages = 8;
inline constexpr int IaSwitches = 9;
inline constexpr int IaWordBytes = 2;
// Low byte of the IA word of switch page `page` (0..7) in `layer` (0 or 1); the high byte follows.
constexpr int iaWord(int layer, int page) {
    return (layer == 0 ? IaLayer0 : IaLayer1) + IaWordBytes * page;
}

inline constexpr int ReservedA = 32; // 32..39
inline constexpr int ReservedAEnd = 39;

// Loop-order area: 64 cells, of which the two order lines are the editable ones.
inline constexpr int OrderArea = 40;
inline constexpr int OrderAreaEnd = 103;
inline constexpr int OrderLine0 = 56;
inline constexpr int OrderLine1 = 72;
inline constexpr int OrderLines = 2;
inline constexpr int OrderLineCells = 16;
inline constexpr int OrderGridCells = 12; // cells the routing grid shows
constexpr int orderCell(int line, int cell) {
    return OrderLine0 + OrderLineCells * line + cell;
}

inline constexpr int Xpdl = 104; // 0..63 pedal entry, XpdlNone: none
inline constexpr std::uint8_t XpdlNone = 64;
inline constexpr int ReservedB = 105;
inline constexpr int Tempo = 106;     // BPM code
inline constexpr int ReservedC = 107; // 107..111
inline constexpr int ReservedCEnd = 111;

// 16 MIDI messages of 4 bytes: type, b1, b2, b3.
inline constexpr int Midi = 112;
inline constexpr int MidiCount = 16;
inline constexpr int MidiBytes = 4;
inline constexpr int MidiEnd = 175;
constexpr int midi(int k) {
    return Midi + MidiBytes * k;
}
inline constexpr int MsgType = 0; // offsets inside a message
inline constexpr int MsgB1 = 1;
inline constexpr int MsgB2 = 2;
inline constexpr int MsgB3 = 3;

inline constexpr int Title = 176; // 176..191

// Byte ranges of the preset copy, indexed by CopyArea (0 all, 1 audio, 2 MIDI, 3 title).
struct ByteRange {
    int first;
    int last; // inclusive
};
inline constexpr int CopyAll = 0;
inline constexpr int CopyAudio = 1;
inline constexpr int CopyMidi = 2;
inline constexpr int CopyTitle = 3;
inline constexpr std::array<ByteRange, 4> CopyRanges{{{0, 191}, {0, 103}, {104, 175}, {176, 191}}};
} // namespace PstRec

// Message type: byte 0 of a preset MIDI message and of a switch MIDI message.
enum MsgType : int {
    MsgNone = 0,
    MsgPc = 1,
    MsgCc = 2,
    MsgNoteOn = 3,
    MsgNoteOff = 4,
    MsgSysRt = 5,
    MsgSysEx = 6,
    MsgDelay = 7,
};
inline constexpr int MsgTypeCount = 8;
inline constexpr std::array<std::string_view, MsgTypeCount> MsgTypeNames{
    "None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"};

// Values of a program byte above 127.
enum PcExtra : int {
    PcExNone = 128,
    PcExInc = 129,
    PcExDec = 130,
    PcExSame = 131,
};
inline constexpr int PcExFirst = 128;
inline constexpr int PcExLast = 131;
inline constexpr std::array<std::string_view, 4> PcExNames{"None", "Inc+", "Dec-", "Same"};
// The words the preset page's program list gives them when a device pick rebuilds it.
inline constexpr std::array<std::string_view, 4> PcExNamesRebuilt{"None", "Up", "Down", "Same"};
inline constexpr int ProgramMax = 127;

// "Value" bytes of CC, note and tempo controller settings: 128 means none.
inline constexpr std::uint8_t ValueNone = 128;

// SysRT: b1 port, b2 (preset) or b3/b4 (switch) the real-time message.
enum MidiPort : int { PortMidiOut = 0, PortUsb = 1 };
inline constexpr std::array<std::string_view, 2> PortNames{"MIDI OUT", "USB"};
enum SysRt : int { SysRtNone = 0, SysRtStart = 1, SysRtContinue = 2, SysRtStop = 3 };
inline constexpr std::array<std::string_view, 4> SysRtNames{"None", "Start", "Continue", "Stop"};

// SysEx message value: 0 none, n (1..64) is SysEx entry n-1.
inline constexpr int SysExRefNone = 0;
inline constexpr int SysExRefMax = 64;
// Delay time in ms.
inline constexpr int DelayMax = 99;

// BPM code: byte 106 of a preset and byte +2 of a preset slot of a song.
enum Bpm : int {
    BpmGlobal = 39,
    BpmFirst = 40,
    BpmLast = 209,
    BpmSame = 210,
    BpmNone = 211,
};
// The tempo list runs "Global", "040".."209", "Same", "None": code = position + 39.
inline constexpr int BpmListOffset = 39;

// Element code of a loop-order cell.
enum Element : int {
    ElemIn = 0,
    ElemLoop1 = 1, // loops 1..10 are codes 1..10
    ElemLoop10 = 10,
    ElemOutL = 11,
    ElemOutR = 12,
    ElemCarry = 16, // added to an element's code for the carry-over mark
    ElemWire = 30,
    ElemEmpty = 31,
};

// ---------------------------------------------------------------------------
// Song record (DataSng rows 0..799).
namespace SngRec {
inline constexpr int Bytes = 64;
inline constexpr int Count = 800;
inline constexpr int Slots = 12;
inline constexpr int SlotBytes = 4;
constexpr int slot(int s) {
    return SlotBytes * s;
}
inline constexpr int SlotPstHi = 0; // preset number, high byte first
inline constexpr int SlotPstLo = 1;
inline constexpr int SlotTempo = 2; // BPM code
inline constexpr int SlotReserved = 3;
inline constexpr int Title = 48;
} // namespace SngRec

// Setlist record (DataSet rows 0..63).
namespace SetRec {
inline constexpr int Bytes = 256;
inline constexpr int Count = 64;
inline constexpr int Slots = 120;
inline constexpr int SlotBytes = 2;
constexpr int slot(int m) {
    return SlotBytes * m;
}
inline constexpr int SlotSngHi = 0; // song number, high byte first
inline constexpr int SlotSngLo = 1;
inline constexpr int Title = 240;
} // namespace SetRec

// ---------------------------------------------------------------------------
// Switch record (DataSw rows 0..89, row = page * 10 + switch) and its two halves.
namespace SwRec {
inline constexpr int Bytes = 128;
inline constexpr int Count = 90;
inline constexpr int Pages = 9;
inline constexpr int Switches = 10; // per page in the table
inline constexpr int ShownPages = 8;
inline constexpr int ShownSwitches = 9;
inline constexpr int ViewerRows = 80; // rows 0..79: pages 0..7, switches 0..9
constexpr int row(int page, int sw) {
    return page * Switches + sw;
}

inline constexpr int Normal = 0; // half offsets
inline constexpr int Hold = 56;
inline constexpr int HalfBytes = 56;
inline constexpr int Title = 112;
} // namespace SwRec

// Offsets inside a switch half (add SwRec::Normal or SwRec::Hold).
namespace SwHalf {
inline constexpr int Type = 0;
inline constexpr int Param = 1;
inline constexpr int TypeMark = 2; // 128 once the user picked a type
inline constexpr int Led = 3;
inline constexpr int Reserved = 4; // 4..7
inline constexpr int ReservedEnd = 7;
inline constexpr int Audio = 8; // audio actions 1..8
inline constexpr int AudioCount = 8;
inline constexpr int Midi = 16; // MIDI messages 1..8, five bytes each
inline constexpr int MidiCount = 8;
inline constexpr int MidiBytes = 5;
constexpr int midi(int k) {
    return Midi + MidiBytes * k;
}
inline constexpr int MsgType = 0; // offsets inside a switch message
inline constexpr int MsgB1 = 1;
inline constexpr int MsgB2 = 2;
inline constexpr int MsgOn = 3;  // b3
inline constexpr int MsgOff = 4; // b4
} // namespace SwHalf

inline constexpr std::uint8_t SwTypeMarkSet = 128;

enum SwType : int {
    SwNone = 0,
    SwPreset = 1,
    SwIa = 2,
    SwTapTempo = 3,
    SwIaStore = 4,
    SwGotoPage = 5,
    SwPagePlus = 6,
    SwPageMinus = 7,
    SwBankPlus = 8,
    SwBankMinus = 9,
    SwIncPlus = 10,
    SwIncMinus = 11,
    SwPstBpmPlus = 12,
    SwPstBpmMinus = 13,
};
inline constexpr int SwTypeCount = 14;
inline constexpr std::array<std::string_view, SwTypeCount> SwTypeNames{
    "None",  "Preset", "IA",    "Tap Tempo", "IA Store", "Goto Page", "Page+",
    "Page-", "Bank+",  "Bank-", "Inc+",      "Inc-",     "Pst.BPM+",  "Pst.BPM-"};
inline constexpr int SwPresetParamMax = 6; // "Preset#" 0..6
inline constexpr int SwPageParamMax = 7;   // "Page#" 0..7

// Parameter byte of an IA half: bit numbers.
inline constexpr int IaBitMomentary = 0; // "SW Action": 0 Latched, 1 Momentary
inline constexpr int IaBitFloatClr = 1;  // "Pst Change": neither bit is Link
inline constexpr int IaBitFloatNc = 2;
inline constexpr int IaBitGroupLow = 5; // "Group": bits 5 and 6, 0 None .. 3 Group.3
inline constexpr int IaBitGroupHigh = 6;
inline constexpr std::uint8_t IaLinkMask = 0x06;   // both clear: a Link IA half
inline constexpr std::uint8_t IaPresetMask = 0x0F; // all clear: a preset can switch the half
inline constexpr std::uint8_t IaGroupMask = 0x60;
inline constexpr int IaGroupShift = 5;

enum LedColour : int { LedNone = 0, LedBlue = 1, LedRed = 2, LedPurple = 3 };
inline constexpr std::array<std::string_view, 4> LedNames{"None", "Blue", "Red", "Purple"};

// Audio action byte: assign in bits 0..6, polarity in bit 7.
inline constexpr std::uint8_t AudAssignMask = 0x7F;
inline constexpr int AudBitReverse = 7;
inline constexpr std::uint8_t AudReverse = 0x80;
enum AudAssign : int {
    AudNone = 0,
    AudLoop1 = 1, // Loop.1 .. Loop.10 are 1..10
    AudLoop10 = 10,
    AudIn2 = 11,
    AudInBuf = 12,
    AudOutL = 13,
    AudOutR = 14,
    AudFunc1 = 15, // Func.1 .. Func.4 are 15..18
    AudFunc4 = 18,
    AudMute = 19,
};
inline constexpr int AudAssignCount = 20;
inline constexpr std::array<std::string_view, AudAssignCount> AudAssignNames{
    "None",    "Loop.1", "Loop.2", "Loop.3", "Loop.4", "Loop.5", "Loop.6", "Loop.7", "Loop.8", "Loop.9",
    "Loop.10", "In.2",   "In.Buf", "Out.L",  "Out.R",  "Func.1", "Func.2", "Func.3", "Func.4", "Mute"};
inline constexpr std::array<std::string_view, 2> AudPolarityNames{"Normal", "Reverse"};

// Page title block: 16 titles of 16 bytes; pages 0..7 are shown.
namespace PgTtlRec {
inline constexpr int Bytes = 256;
inline constexpr int Count = 16;
inline constexpr int Shown = 8;
constexpr int title(int page) {
    return TitleBytes * page;
}
} // namespace PgTtlRec

// ---------------------------------------------------------------------------
// Slot entries of 32 bytes, eight to a 256-byte row (DataDev, DataXpdl, DataSys).
inline constexpr int SlotsPerRow = 8;

namespace DevRec {
inline constexpr int Count = 16;
inline constexpr int Port = 0;        // MidiPort
inline constexpr int Channel = 1;     // 0..15, ChannelNone
inline constexpr int PcOffset = 2;    // 0 or 1
inline constexpr int MaxScroll = 3;   // 1..127
inline constexpr int Reserved = 4;    // 4..15
inline constexpr int Channels = 16;   // channel bytes 0..15
inline constexpr int PcOffsetMax = 1; // offset bytes 0..1
inline constexpr int MaxScrollFirst = 1;
inline constexpr int MaxScrollLast = 127;
inline constexpr int Title = 16;
} // namespace DevRec

// MIDI channel byte: 0..15 are channels 1..16.
inline constexpr std::uint8_t ChannelNone = 16;

namespace XpdlRec {
inline constexpr int Count = 64;
inline constexpr int Device = 0;
inline constexpr int Cc = 1; // ValueNone: none
inline constexpr int MaxValue = 2;
inline constexpr int MinValue = 3;
inline constexpr int BegValue = 4; // ValueNone: none
inline constexpr int Rate = 5;     // 0..49
inline constexpr int RateMax = 49;
inline constexpr int Reserved = 6; // 6..15
inline constexpr int Title = 16;
} // namespace XpdlRec

namespace SysRec {
inline constexpr int Count = 64;
inline constexpr int Data = 0; // 16 message bytes
inline constexpr int DataBytes = 16;
inline constexpr std::uint8_t Empty = 128; // an empty position, shown "--"
inline constexpr std::uint8_t DataMax = 0x7F;
inline constexpr int Title = 16;
} // namespace SysRec

// ---------------------------------------------------------------------------
// Global block (DataGlb): three groups of 16 bytes.
namespace GlbRec {
inline constexpr int Bytes = 64;
inline constexpr int GroupBytes = 16;
inline constexpr int MidiGroup = 0;
inline constexpr int AudioGroup = 1;
inline constexpr int OthersGroup = 2;
constexpr int group(int g) {
    return GroupBytes * g;
}

// MIDI group
inline constexpr int InPort = 0;     // 0 "MIDI In", 1 "USB"
inline constexpr int InChannel = 1;  // 0..15, ChannelNone
inline constexpr int OutThru = 2;    // 0 "Out", 1 "Thru"
inline constexpr int RepeatPc = 3;   // 0 "Send", 1 "Skip"
inline constexpr int XpdlSource = 4; // 0..3
inline constexpr int ClockSend = 5;  // 0 disabled, 1 MIDI OUT, 2 USB
inline constexpr int ClockReceive = 6;
inline constexpr int TempoDevice = 7; // device entry 0..15
inline constexpr int TempoCc = 8;     // 0..127, ValueNone
inline constexpr int TempoOn = 9;
inline constexpr int TempoOff = 10;
// AUDIO group
inline constexpr int Clickless = 16;
inline constexpr int In2 = 17;
inline constexpr int OutR = 18;  // 0 hides OR in the routing editor
inline constexpr int Loop6 = 19; // 0 hides loop 6
inline constexpr int Loop8 = 20;
inline constexpr int Loop10 = 21;
inline constexpr int FuncSwitch1 = 22; // 22..25
inline constexpr int FuncSwitches = 4;
// OTHERS group
inline constexpr int OperationMode = 32; // 0 preset, n: setlist n-1
inline constexpr int SecondPress = 33;
inline constexpr int PresetsPerSong = 34; // 2..7
inline constexpr int PresetsPerSongMin = 2;
inline constexpr int PresetsPerSongMax = 7;
inline constexpr int MaxBankSong = 35;         // v, shown v + 1
inline constexpr int MaxBankSongPreset = 249;  // highest value while in preset mode
inline constexpr int MaxBankSongSetlist = 119; // highest value while a setlist is chosen
inline constexpr int MaxPageScroll = 36;
inline constexpr int MaxPageExecute = 37;
inline constexpr int HoldTime = 38; // 0..20: (v + 10) * 100 ms
inline constexpr int HoldScroll = 39;
inline constexpr int LcdBrightness = 40;

// Value codes and their names, indexed by the stored code.
inline constexpr std::array<std::string_view, 2> InPortNames{"MIDI In", "USB"};
inline constexpr std::array<std::string_view, 2> OutThruNames{"Out", "Thru"};
inline constexpr std::array<std::string_view, 2> RepeatPcNames{"Send", "Skip"};
inline constexpr std::array<std::string_view, 4> XpdlSourceNames{"Disabled", "Exp.Pedal", "2xSwitches-NO",
                                                                 "2xSwitches-NC"};
// The clock-send pop-up writes "MIDI OUT"; the list's own refill writes "MIDI Out".
inline constexpr std::array<std::string_view, 3> ClockSendNames{"Disabled", "MIDI OUT", "USB"};
inline constexpr std::array<std::string_view, 3> ClockSendListNames{"Disabled", "MIDI Out", "USB"};
inline constexpr std::array<std::string_view, 2> OnOffNames{"Disabled", "Enabled"}; // 6, 16..21
inline constexpr std::string_view NoneName = "None";                                // ChannelNone, ValueNone
inline constexpr int AudioOnOffRows = 6; // bytes 16..21; then the function switches
inline constexpr std::array<std::string_view, 4> FuncSwitchNames{"Latched", "Momentary.A", "Momentary.B",
                                                                 "Tempo Sync"};
inline constexpr int OperationPreset = 0; // byte 32: any other value is setlist mode
inline constexpr std::string_view OperationPresetName = "Preset";
inline constexpr std::array<std::string_view, 2> SecondPressNames{"None", "Global Preset"};
inline constexpr int MaxPage = 7;       // bytes 36, 37: 0..7 shown 1..8
inline constexpr int HoldTimeMax = 20;  // byte 38
inline constexpr int HoldTimeBase = 10; // byte 38 + 10 is the time in tenths of a second
inline constexpr std::array<std::string_view, 2> HoldScrollNames{"Enabled", "Disabled"}; // 0 is Enabled
inline constexpr int LcdBrightnessMax = 9;
} // namespace GlbRec

// Service block (DataSec).
namespace SecRec {
inline constexpr int Bytes = 64;
inline constexpr int SerialLetter = 0; // 76..82, "L".."R"
inline constexpr int Serial1 = 1;
inline constexpr int Serial2 = 2;
inline constexpr int Serial3 = 3;
inline constexpr std::uint8_t Serial2Fixed = 14; // the middle digits of every serial number
inline constexpr int DataVersion = 6;
inline constexpr int Hardware = 7;
inline constexpr int EditorVersion0 = 16;
inline constexpr int EditorVersion1 = 17;
inline constexpr std::uint8_t SerialLetterFirst = 76;
inline constexpr std::uint8_t SerialLetterLast = 82;
inline constexpr int FieldLast = 99; // serial digits, data version, hardware: 0..99, shown "00".."99"
} // namespace SecRec

} // namespace Module1
