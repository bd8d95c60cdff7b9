#pragma once
// Test hook: LAB_FORM_WALK=TABLE makes a started program check every window
// it shows against TABLE, the attributes its forms should have (a program's
// tests keep the table). Each window is measured once it has settled (or when
// it is hidden first) and every difference is written to standard error as
//   form walk: NAME: WHAT
// with "form walk: NAME: not in the table" for a window the table lacks and
// "form walk: NAME: never shown" at the end for a row no window matched.
// Lines of TABLE (# starts a comment), fields separated by |:
//   name | "caption" | border | buttons | position | state | size
//   name:     the window's objectName; ?name for a window the walk may miss
//   caption:  exact, in double quotes; * where a document gives it
//   border:   fixed, sizable, none, tool
//   buttons:  close, min, max joined by + ("close+min"), or - for none
//   position: screen, owner, default, or manual X,Y (twips)
//   state:    normal, maximised
//   size:     W x H, the form's outer design size in twips; "client W x H"
//             where the client area's size is given; - for none; cut where
//             the description sizes the window to its contents' outer size,
//             so that its border cuts them (their places not checked)
// Under a window manager a window hidden while it is still being framed and
// placed is judged by its caption, flags and controls, not by its place.
// Checks: the caption exactly; the window flags (frame, tool window, the
// title-bar buttons); a fixed size unless sizable; the position rule on the
// frame (centred within 2 px while the frame fits, its top-left corner on
// the screen always, the whole frame on it when the window was cut to the
// screen); the state (a maximised frame covers the work area); the client
// area's width within 240 twips of the design width, its height never less
// than the design's (a nominal frame of 120 × 465 twips and a menu bar of
// 300 taken off an outer size); every visible control inside the client
// area (a backdrop covering nine tenths of the client area or more is its
// surface: the controls on it are checked instead).
#include <QString>

namespace lab {

// Installs the walker once when LAB_FORM_WALK is set (called by LabForm).
void startFormWalkIfAsked();

}  // namespace lab
