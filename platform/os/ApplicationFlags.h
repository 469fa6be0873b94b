// Process-wide requests that the game makes of the application and that the loop and the window apply.
//
// Quitting: any code may ask to quit; the game loop reads QuitRequested() once per frame and ends the run after
// the frame in which it became true (running the quit hooks), so a request never cuts a frame in half.
// Screen sleep: the Home screen asks for the screen never to dim or sleep while the game runs; the window
// module reads the flag and tells the desktop (SDL's screen saver setting). Headless runs only keep the flag.
//
// Everything runs on the game-loop thread.
#pragma once

namespace fw {

void RequestQuit();
bool QuitRequested();
// Forgets a quit request; for tests and for a loop that is started again in the same process.
void ClearQuitRequest();

// False (the desktop's own sleep rules apply) until set.
void SetScreenNeverSleep(bool neverSleep);
bool ScreenNeverSleep();

} // namespace fw
