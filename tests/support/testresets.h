#pragma once

#include <functional>

// The shared state of a test process is put back as at start before and after every test, so no
// test depends on what another left behind: the reference tables and the clock here, and what
// the test support of a library adds with a TestReset of its own (the request model's rule flags,
// the controls' error flasher). The mains install the listener.
class TestReset
{
public:
    // Registers reset to run around every test, in the order of registration.
    explicit TestReset(std::function<void()> reset);
};

// Appends the listener that runs the resets; call after InitGoogleTest.
void installTestResets();
