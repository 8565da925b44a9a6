#pragma once

// What every test that starts the real main window needs for its online services: the product
// server and the document service answer only on 127.0.0.1 (a port where nothing listens, unless
// a test points them at its own fake server), and the update check's machine data are fixed, so
// no test looks up the host name.

#include "../services/fakehttpserver.h"
#include "shell/services/httptransport.h"
#include "shell/services/updatethread.h"
#include "support/testresets.h"

inline shell::TServiceEndpoint closedLocalEndpoint()
{
    return {QStringLiteral("http"),
            QStringLiteral("127.0.0.1:%1").arg(FakeHttpServer::closedPort()),
            {}};
}

// Before and after every test of the binary: a test that forgets its endpoint leaves no way out.
inline const TestReset localOnlineEndpoints([] {
    shell::SetProductServerEndpoint(closedLocalEndpoint());
    shell::SetCreationDocumentEndpoint(closedLocalEndpoint());
});

inline shell::TUpdateSystemInfo fixedUpdateSystem()
{
    shell::TUpdateSystemInfo system;
    system.IPv4 = [] { return QStringLiteral("10.1.2.3"); };
    system.VolumeSerial = [] { return QStringLiteral("AB12"); };
    system.SystemVersion = [] { return QStringLiteral("6.1.0 "); };
    system.IsAdministrator = [] { return true; };
    system.FolderWritable = [](const QString &) { return true; };
    return system;
}
