#pragma once
// The bell: a short square tone through Web Audio. Browsers let a page make a
// sound only after a user's gesture, so the sound is readied by the first key
// or click; until then the bell is silent. At most one tone waits behind the
// one that sounds, so a button held over a refused cell cannot pile up sound.
// Between tones the sound sleeps: a quiet page keeps no audio running.
namespace tessel::web {

// From a key or click handler: readies the sound (once).
void readyBell();
void ringBell();

}  // namespace tessel::web
