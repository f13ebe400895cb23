#pragma once
// Shared types of the windows and controls: alignment, anchors, modal results, cursors,
// border styles and the handler signatures the controls raise.
#include <QChar>
#include <functional>
#include <optional>

class TComponent;
class Exception;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : unsigned { akLeft = 1u << 0, akTop = 1u << 1, akRight = 1u << 2, akBottom = 1u << 3 };
using TAnchors = unsigned;   // a set of TAnchorKind
constexpr TAnchors DefaultAnchors = akLeft | akTop;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
constexpr TModalResult mrClose = 11;

// Cursors: the platform's predefined numbers are negative; 0 is the control's default and
// positive numbers are the application's own table (TScreen::SetCursors).
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TBorderIcon : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2, biHelp = 1u << 3 };
using TBorderIcons = unsigned;   // a set of TBorderIcon

enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                       poMainFormCenter, poOwnerFormCenter };

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

enum class TBorderStyle { bsNone, bsSingle };

// Handlers. Sender is the component that raised the event.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
// Key is the character typed (Tab 9, Enter 13, Esc 27); a handler that sets it to 0 swallows it.
using TKeyPressEvent = std::function<void(TComponent* Sender, QChar& Key)>;
using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;
// E is null when what was thrown was not an exception object.
using TExceptionEvent = std::function<void(TComponent* Sender, Exception* E)>;

// The keyboard's Shift state as of the input event being handled.
bool ShiftDown();
bool CtrlDown();
