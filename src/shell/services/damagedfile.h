#pragma once

#include <QString>

#include <functional>

namespace shell {

// What the program's own files in the configuration folder (the settings, the client base, the
// recent-files list) do with one that exists but cannot be used: it is never overwritten, but
// kept beside the store under a new name ("Quintaro.serult-20250101-120000.dat", with "-2", "-3"
// ... when that is taken) and the user is told once where it went. rename moves the file (a
// store's tests make it fail). When it cannot be moved, the user is told that this run's changes
// cannot be saved, and false comes back: the caller then never writes over the file.
bool SetDamagedFileAside(const QString &fileName,
                         const std::function<bool(const QString &from, const QString &to)> &rename);

} // namespace shell
