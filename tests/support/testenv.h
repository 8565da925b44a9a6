#pragma once

// Offscreen Qt and a private configuration folder for every test process; call before the
// application object exists.
void prepareTestEnvironment();
