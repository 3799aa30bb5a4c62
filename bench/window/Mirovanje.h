#pragma once

// Runs the event loop until it has nothing left to do: posted events are
// sent and pending events processed, pass after pass, until a pass delivers
// no event at all. Layouts, updates and paints that Qt defers are posted
// events, so a visible window has been painted when this returns.
void DoMirovanja();
