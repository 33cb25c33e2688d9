#pragma once
// What the property panel ("MAIN  ATTRIBUTION") shows for a switch half, decided
// from the stored bytes alone: which pop-ups apply, their captions, their rows and
// the row each selects. Every function takes any byte 0..255; a byte that names no
// row selects none (-1) and is never written back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace SwitchProps {

inline constexpr int Popups = 6; // registry order: Dcb_SwProp1 .. Dcb_SwProp6
inline constexpr int NoRow = -1;

// One pop-up of the panel as the half shows it.
struct Popup {
    bool enabled = false;
    std::string caption;           // "Null" where the pop-up does not apply
    std::vector<std::string> rows; // empty where it does not apply
    int selected = NoRow;
    bool operator==(const Popup&) const = default;
};

// The six pop-ups of a half: the edited half (NorHld), its type byte, its parameter
// byte and its LED byte, and whether the hold-LED rule applies (the hold half is
// shown while the press half's LED is not 0: its LED offers "None" alone).
std::array<Popup, Popups> panel(std::int64_t norHld, int type, int param, int led, bool holdLedRule);

// Whether a type byte names a switch type with an LED, which the hold-LED rule
// then sets to 0 on the hold half. A byte that names no type shows as None and is
// left as it is.
bool hasLed(int type);

// The highest registry index whose pop-up applies to a type; a type that names no
// switch type offers what type None offers.
int lastLiveIndex(int type);

inline const std::vector<std::string> HalfRows = {"Normal", "Hold"};
inline const std::string PressCaption = "Press";
inline const std::string TypeCaption = "Type";
inline const std::string NullCaption = "Null";

// The audio panel's texts of an assign code and of a polarity (0 or 1); a code
// that names no element shows an empty text.
std::string assignText(std::int64_t assign);
std::string polarityText(std::int64_t polarity);

} // namespace SwitchProps
